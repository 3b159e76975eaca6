#include "gomoku/ui/connect_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gomoku/ui/lan_session.h"
#include "platform/gbk_limit.h"
#include "platform/message_box.h"

namespace gomoku {
namespace {

constexpr int kLongestTypedName = 80;

}  // namespace

ConnectDialog::ConnectDialog(QWidget* parent, LanSession& session, bool renjuNetwork)
    : FormDialog(parent, "五子棋网络连接", "连接"),
      m_session(session),
      m_renjuNetwork(renjuNetwork),
      m_choices(new QGroupBox("选择项 : ")),
      m_connectToPeer(new QRadioButton("连接到等待方")),
      m_computerName(new QLineEdit) {
  auto* waitForPeer = new QRadioButton("等待另一方");
  waitForPeer->setChecked(true);
  m_computerName->setEnabled(false);
  platform::LimitToGbkBytes(m_computerName, kLongestTypedName);

  auto* column = new QVBoxLayout(m_choices);
  column->setSpacing(8);
  column->addWidget(waitForPeer);
  column->addWidget(m_connectToPeer);
  column->addWidget(new QLabel("输入等待方的计算机名"));
  column->addWidget(m_computerName);
  Form().addRow(m_choices);
  waitForPeer->setFocus();

  connect(m_connectToPeer, &QRadioButton::toggled, m_computerName, &QWidget::setEnabled);
  // Queued, because an arrow key focuses the button after it has chosen it.
  connect(m_connectToPeer, &QRadioButton::toggled, m_computerName, qOverload<>(&QWidget::setFocus),
          Qt::QueuedConnection);
  connect(&m_connector, &LanConnector::Connected, this, &ConnectDialog::OnConnected);
  connect(&m_connector, &LanConnector::Failed, this, &ConnectDialog::OnFailed);
}

void ConnectDialog::OnOk() {
  SetBusy(true);
  if (!m_connectToPeer->isChecked()) return m_connector.WaitForPeer();
  if (m_computerName->text().isEmpty()) return OnFailed("请输入等待方的计算机名!", "错误");
  m_connector.ConnectTo(m_computerName->text());
}

void ConnectDialog::OnConnected(QTcpSocket* socket) {
  if (!m_connectToPeer->isChecked()) {
    m_session.Host(socket);
  } else if (const auto error = m_session.Join(socket, m_computerName->text(), m_renjuNetwork)) {
    return OnFailed(QString("WSAGetLastError: %1").arg(static_cast<int>(*error)), "Error on send()");
  }
  accept();
}

void ConnectDialog::OnFailed(const QString& text, const QString& caption) {
  platform::ShowMessage(this, text, caption);
  SetBusy(false);
  if (m_computerName->isEnabled()) m_computerName->setFocus();
}

void ConnectDialog::reject() {
  if (!m_connector.IsWaitingForPeer()) return FormDialog::reject();
  m_connector.StopWaiting();
  SetBusy(false);
}

void ConnectDialog::SetBusy(bool busy) {
  m_choices->setEnabled(!busy);
  OkButton().setEnabled(!busy);
  if (!busy) OkButton().setFocus();
}

}  // namespace gomoku
