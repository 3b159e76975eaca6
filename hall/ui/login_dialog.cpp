#include "hall/ui/login_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <map>

#include "hall/files/last_host_file.h"
#include "hall/files/verify_file.h"
#include "hall/net/local_address.h"
#include "hall/ui/hall_look.h"
#include "hall/ui/proxy_dialog.h"
#include "hall/ui/updater.h"
#include "platform/gbk_limit.h"
#include "platform/link_label.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace hall {
namespace {

constexpr QColor kLoginBackColour{160, 220, 220};
constexpr QSize kButtonSize{80, 26};
constexpr auto kProxyButtonStyle = R"(
  QToolButton { background: rgb(162, 252, 252); border: 1px solid rgb(70, 150, 150); border-radius: 4px; padding: 0 6px; }
  QToolButton:hover, QToolButton:focus { background: rgb(192, 255, 255); })";

const std::map<ConnectFailure, QString> kFailureTexts{
    {ConnectFailure::NoSocket, "创建连接失败。"},
    {ConnectFailure::Unreachable, "连接服务器失败。"},
    {ConnectFailure::NoReceiveBuffer, "设置接收缓存失败。"},
    {ConnectFailure::ProxyRefused, "通过代理连接主站不成功!"},
    {ConnectFailure::ProxyLoginRefused, "代理服务器用户验证不成功!"},
};

const std::map<LoginRefusal, QString> kRefusalTexts{
    {LoginRefusal::NoSuchUser, "用户不存在。"},
    {LoginRefusal::WrongPassword, "密码不对。"},
    {LoginRefusal::AccountInUse, "已有用户在使用此编号。"},
    {LoginRefusal::NoGuests, "服务器不允许过客登录。"},
    {LoginRefusal::WrongVersion, "版本不对。"},
    {LoginRefusal::Banned, "您的帐户已被封。"},
};

}  // namespace

CDlgConnect::CDlgConnect(QWidget* parent, const HallConfig& config, CClientSocket& socket)
    : QDialog(parent),
      m_config(config),
      m_socket(socket),
      m_request{.verifyByte = ReadVerifyByte(), .host = LastHostFile::Load()},
      m_user(new QComboBox),
      m_password(new QLineEdit),
      m_remember(new QCheckBox("记住密码")),
      m_status(new QLabel),
      m_proxyButton(new QToolButton),
      m_loginButton(new QPushButton("登录")) {
  setObjectName("login");
  setWindowTitle("连接" + config.title + "主机");
  SetBackground(this, kLoginBackColour);
  m_status->setObjectName("status");
  m_status->setMargin(6);
  m_status->setMinimumWidth(340);
  SetBackground(m_status, kLoginBackColour.lighter(112));

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(22, 20, 22, 16);
  layout->setSpacing(12);
  layout->addLayout(MakeFields());
  layout->addWidget(m_status);
  layout->addLayout(MakeButtons());
  m_loginButton->setDefault(true);
  m_skin.LoadDialogSkin(*this, "skin\\logon\\theme.ini");
  FillInRememberedUsers();
  adjustSize();
  platform::CentreOnScreen(this);

  connect(&socket, &CClientSocket::Connected, this, &CDlgConnect::SendLogin);
  connect(&socket, &CClientSocket::ConnectFailed, this,
          [this](ConnectFailure reason) { ShowConnectFailure(kFailureTexts.at(reason)); });
}

QLayout* CDlgConnect::MakeFields() {
  m_user->setEditable(true);
  m_user->setCompleter(nullptr);
  m_user->setInsertPolicy(QComboBox::NoInsert);
  platform::LimitToGbkBytes(m_user->lineEdit(), LoginRequest::kLongestName);
  m_password->setObjectName("password");
  m_password->setEchoMode(QLineEdit::Password);
  platform::LimitToGbkBytes(m_password, LoginRequest::kLongestPassword);
  platform::LinkLabel* registerLink = MakeLink("注册", m_config.registerUrl, this);
  registerLink->setObjectName("registerLink");
  registerLink->setHidden(m_config.registerUrl.isEmpty());

  auto* grid = new QGridLayout;
  grid->setSpacing(10);
  grid->setColumnStretch(1, 1);
  grid->addWidget(new QLabel("用户名:"), 0, 0, Qt::AlignRight);
  grid->addWidget(m_user, 0, 1);
  grid->addWidget(registerLink, 0, 2, Qt::AlignLeft);
  grid->addWidget(new QLabel("密码:"), 1, 0, Qt::AlignRight);
  grid->addWidget(m_password, 1, 1);
  grid->addWidget(new QLabel("(密码为空是过客)"), 1, 2);
  grid->addWidget(m_remember, 2, 1);
  return grid;
}

QLayout* CDlgConnect::MakeButtons() {
  m_proxyButton->setText("设置网络...");
  m_proxyButton->setToolTip("设置代理服务器");
  m_proxyButton->setStyleSheet(kProxyButtonStyle);
  m_proxyButton->setFixedHeight(kButtonSize.height());
  QPushButton* cancel = MakeButton("取消", this);
  connect(m_proxyButton, &QToolButton::clicked, this, [this] { CDlgProxy(this, m_proxy).exec(); });
  connect(m_loginButton, &QPushButton::clicked, this, &CDlgConnect::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* row = new QHBoxLayout;
  row->addWidget(m_proxyButton);
  row->addStretch();
  for (QPushButton* button : {m_loginButton, cancel}) {
    button->setFixedSize(kButtonSize);
    row->addWidget(button);
  }
  return row;
}

void CDlgConnect::FillInRememberedUsers() {
  for (const Account& entry : m_remembered.entries) {
    if (!entry.name.isEmpty()) m_user->addItem(entry.name);
  }
  m_user->setEditText(m_remembered.entries.front().name);
  m_user->lineEdit()->selectAll();
  m_user->setFocus();
  m_password->setText(m_remembered.entries.front().password);
  m_remember->setChecked(m_remembered.remembersPasswords);
  connect(m_user, &QComboBox::editTextChanged, this,
          [this](const QString& name) { m_password->setText(m_remembered.PasswordOf(name)); });
}

void CDlgConnect::OnOK() {
  if (m_request.host.isEmpty()) return platform::ShowMessage(this, "主机地址不能为空!", "错误");
  m_request.account = {m_user->currentText(), m_password->text()};
  if (!m_request.CanBeSent()) return;
  SetBusy(true);
  m_status->setText("正在创建连接...");
  m_socket.ConnectServer(m_request.host, m_config.serverPort, m_proxy);
}

void CDlgConnect::SendLogin() {
  const QString localAddress = LocalAddress();
  if (localAddress.isEmpty()) return ShowConnectFailure("不能取本机IP。");
  if (!m_socket.SendPacket(LoginMessage(m_request, localAddress))) return ShowConnectFailure("发送数据失败。");
  m_status->setText("正在验证身份...");
  LastHostFile::Save(m_request.host);
  m_remembered.SaveWith(m_request.account, m_remember->isChecked());
}

void CDlgConnect::OnLoginReply(LoginRefusal refusal) {
  ShowConnectFailure(kRefusalTexts.at(refusal));
  // Its box waits for the user, which the socket's handler must not.
  if (refusal == LoginRefusal::WrongVersion) QTimer::singleShot(0, this, &CDlgConnect::OnWrongVersion);
}

void CDlgConnect::OnWrongVersion() {
  platform::ShowMessage(this, "现有版本已不能使用！请下载新版本。");
  if (!m_config.HasUpdater()) return;
  reject();
  StartUpdater(m_config.updaterArgument);
}

void CDlgConnect::ShowConnectFailure(const QString& text) {
  m_socket.Close();
  SetBusy(false);
  m_status->setText(text);
}

void CDlgConnect::SetBusy(bool busy) {
  // The focus would otherwise pass from the disabled button to 取消.
  if (busy && m_loginButton->hasFocus()) m_password->setFocus();
  m_loginButton->setEnabled(!busy);
  m_proxyButton->setEnabled(!busy);
  busy ? setCursor(Qt::WaitCursor) : unsetCursor();
}

}  // namespace hall
