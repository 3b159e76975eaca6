#pragma once

#include "gomoku/ui/form_dialog.h"
#include "gomoku/ui/lan_connector.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace gomoku {

class LanSession;

// Waits for the other player or connects to them, and hands the connection to the session.
class ConnectDialog : public FormDialog {
 public:
  // The side that connects decides by `renjuNetwork` whether black has forbidden moves.
  ConnectDialog(QWidget* parent, LanSession& session, bool renjuNetwork);

  // While it waits for the other player, this only ends the waiting.
  void reject() override;

 private:
  void OnOk() override;
  void OnConnected(QTcpSocket* socket);
  void OnFailed(const QString& text, const QString& caption);
  void SetBusy(bool busy);

  LanSession& m_session;
  bool m_renjuNetwork;
  LanConnector m_connector;
  QGroupBox* m_choices;
  QRadioButton* m_connectToPeer;
  QLineEdit* m_computerName;
};

}  // namespace gomoku
