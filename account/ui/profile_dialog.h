#pragma once

#include <QDialog>
#include <memory>

#include "account/net/profile_socket.h"
#include "hall/files/hall_config.h"

class QLineEdit;
class QRadioButton;

namespace account {

// The form with which a user changes the password, nickname, sex and mail address of an account on the game server.
class CProfileDlg : public QDialog {
 public:
  explicit CProfileDlg(const hall::HallConfig& config);

 private:
  QLayout* BuildForm();
  QLayout* BuildButtons();
  QString Complaint() const;

  void OnInitDialog();
  void OnOK();
  void OnReply(ProfileReplyCode code);
  void OnFailure(ProfileFailure reason);
  void OnAbout();
  void EndRequest(const QString& status);
  void AllowSubmitting();

  // As the hall reads it, so that without kqcli.cfg, or without a number on its port line, the tool still asks the
  // server that the hall would reach, instead of a port that no server can listen on.
  std::uint16_t m_serverPort;
  std::unique_ptr<CProfileSocket> m_profileSocket;  // While a request is under way.

  QLineEdit* m_host = nullptr;
  QLineEdit* m_userName = nullptr;
  QLineEdit* m_oldPassword = nullptr;
  QLineEdit* m_newPassword = nullptr;
  QLineEdit* m_repeatedPassword = nullptr;
  QLineEdit* m_nickname = nullptr;
  QRadioButton* m_male = nullptr;
  QLineEdit* m_email = nullptr;
  QLineEdit* m_status = nullptr;
  QPushButton* m_submit = nullptr;
};

}  // namespace account
