#pragma once

#include <QDialog>

#include "hall/files/hall_config.h"
#include "hall/net/client_messages.h"
#include "hall/net/client_socket.h"
#include "hall/room/outlets.h"
#include "skinkit/dialog_skin.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace hall {

// Asks for name and password, connects and sends the login. The hall window removes it when the server accepts; when it
// is rejected, the program is to end.
class CDlgConnect : public QDialog {
 public:
  CDlgConnect(QWidget* parent, const HallConfig& config, CClientSocket& socket);

  // The name of the latest attempt.
  const QString& LoginName() const { return m_request.account.name; }

  void OnLoginReply(LoginRefusal refusal);

 private:
  QLayout* MakeFields();
  QLayout* MakeButtons();
  void FillInRememberedUsers();

  void OnOK();
  void SendLogin();
  void OnWrongVersion();
  void ShowConnectFailure(const QString& text);
  void SetBusy(bool busy);

  const HallConfig& m_config;
  CClientSocket& m_socket;
  ProxySettings m_proxy = ProxySettings::Load();
  RememberedUsers m_remembered = RememberedUsers::Load();
  LoginRequest m_request;

  QComboBox* m_user;
  QLineEdit* m_password;
  QCheckBox* m_remember;
  QLabel* m_status;
  QToolButton* m_proxyButton;
  QPushButton* m_loginButton;
  skinkit::DialogSkin m_skin;
};

}  // namespace hall
