#include "account/ui/profile_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "hall/files/last_host_file.h"
#include "platform/about_box.h"
#include "platform/fonts.h"
#include "platform/gbk_limit.h"
#include "platform/message_box.h"
#include "platform/palette.h"
#include "platform/sprite.h"
#include "platform/system_menu.h"
#include "platform/window.h"

namespace account {
namespace {

// In bytes of GBK.
constexpr int kLongestHost = 40;
constexpr int kLongestName = 16;
constexpr int kLongestPassword = 16;
constexpr int kLongestNickname = 32;
constexpr int kLongestEmail = 64;

constexpr int kFieldWidth = 290;

QLineEdit* AddField(QFormLayout* form, const QString& label, const char* name, int maxBytes,
                    QLineEdit::EchoMode echo = QLineEdit::Normal) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  field->setEchoMode(echo);
  field->setMinimumWidth(kFieldWidth);
  platform::LimitToGbkBytes(field, maxBytes);
  form->addRow(label, field);
  return field;
}

QLayout* BuildHeading() {
  auto* icon = new QLabel;
  icon->setPixmap(platform::LoadSprite("account/icon"));
  auto* title = new QLabel("修改资料");
  title->setFont(platform::BrushFont(28));

  auto* heading = new QGridLayout;
  heading->setHorizontalSpacing(14);
  heading->setVerticalSpacing(2);
  heading->setColumnStretch(1, 1);
  heading->addWidget(icon, 0, 0, 2, 1);
  heading->addWidget(title, 0, 1, Qt::AlignBottom);
  heading->addWidget(new QLabel("项目为空的不修改"), 1, 1, Qt::AlignTop);
  return heading;
}

QLineEdit* BuildStatusLine() {
  auto* status = new QLineEdit;
  status->setObjectName("status");
  status->setReadOnly(true);
  status->setFrame(false);
  status->setFocusPolicy(Qt::NoFocus);
  QPalette colours = status->palette();
  colours.setColor(QPalette::Base, platform::kPaper);
  colours.setColor(QPalette::Text, platform::kCinnabar);
  status->setPalette(colours);
  return status;
}

}  // namespace

CProfileDlg::CProfileDlg(const hall::HallConfig& config) : m_serverPort(config.serverPort) {
  setWindowTitle(config.title + "修改资料");
  (new platform::SystemMenu(this))->AddAboutItem("关于注册(&A)...", [this] { OnAbout(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 18);
  layout->setSpacing(14);
  layout->addLayout(BuildHeading());
  layout->addLayout(BuildForm());
  layout->addLayout(BuildButtons());
  platform::SetUpFixedWindow(this, sizeHint());
  OnInitDialog();
}

void CProfileDlg::OnInitDialog() {
  m_host->setText(hall::LastHostFile::Load());
  (m_host->text().isEmpty() ? m_host : m_userName)->setFocus();
}

QLayout* CProfileDlg::BuildForm() {
  auto* form = new QFormLayout;
  form->setVerticalSpacing(8);
  form->setLabelAlignment(Qt::AlignRight);
  m_host = AddField(form, "主机地址:", "host", kLongestHost);
  m_userName = AddField(form, "用 户 名:", "userName", kLongestName);
  m_oldPassword = AddField(form, "旧 密 码:", "oldPassword", kLongestPassword, QLineEdit::Password);
  m_newPassword = AddField(form, "新 密 码:", "newPassword", kLongestPassword, QLineEdit::Password);
  m_repeatedPassword = AddField(form, "重复密码:", "repeatedPassword", kLongestPassword, QLineEdit::Password);
  m_nickname = AddField(form, "呢    称:", "nickname", kLongestNickname);

  m_male = new QRadioButton("男");
  m_male->setChecked(true);
  auto* sexes = new QHBoxLayout;
  sexes->setSpacing(24);
  sexes->addWidget(m_male);
  sexes->addWidget(new QRadioButton("女"), 1);
  form->addRow(QString(), sexes);

  m_email = AddField(form, "E-MAIL:", "email", kLongestEmail);
  return form;
}

QLayout* CProfileDlg::BuildButtons() {
  m_status = BuildStatusLine();
  m_submit = new QPushButton("提交");
  m_submit->setDefault(true);
  connect(m_submit, &QPushButton::clicked, this, &CProfileDlg::OnOK);
  auto* cancel = new QPushButton("取消");
  connect(cancel, &QPushButton::clicked, this, &CProfileDlg::reject);

  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  row->addWidget(m_status, 1);
  row->addWidget(m_submit);
  row->addWidget(cancel);
  return row;
}

// What is wrong with the entries; empty if they can be sent.
QString CProfileDlg::Complaint() const {
  if (m_host->text().isEmpty() || m_userName->text().isEmpty() || m_oldPassword->text().isEmpty()) {
    return "主机地址、编码或旧密码不能为空!";
  }
  if (m_userName->text().startsWith('*')) return "编码第一字符不能是“*”!";
  if (m_newPassword->text() != m_repeatedPassword->text()) return "两次输入的密码不同!";
  return {};
}

void CProfileDlg::OnOK() {
  if (const QString complaint = Complaint(); !complaint.isEmpty()) {
    return platform::ShowMessage(this, complaint, "错误");
  }
  // Otherwise the focus would move on to 取消, and the next Enter would close the tool.
  if (m_submit->hasFocus()) m_oldPassword->setFocus();
  m_submit->setEnabled(false);
  setCursor(Qt::WaitCursor);
  m_status->clear();

  const ProfileChangeRequest request{m_userName->text(), m_oldPassword->text(), m_newPassword->text(),
                                     m_nickname->text(), m_male->isChecked(),   m_email->text()};
  m_profileSocket = std::make_unique<CProfileSocket>(m_host->text(), m_serverPort, request);
  const CProfileSocket* socket = m_profileSocket.get();
  connect(socket, &CProfileSocket::Sent, this, [this] { m_status->setText("正在修改..."); });
  connect(socket, &CProfileSocket::Overdue, this, &CProfileDlg::AllowSubmitting);
  // Queued, because these two release the socket.
  connect(socket, &CProfileSocket::Replied, this, &CProfileDlg::OnReply, Qt::QueuedConnection);
  connect(socket, &CProfileSocket::Failed, this, &CProfileDlg::OnFailure, Qt::QueuedConnection);
}

void CProfileDlg::OnReply(ProfileReplyCode code) {
  switch (code) {
    case ProfileReplyCode::Changed:
      EndRequest({});
      platform::ShowMessage(this, "修改成功!", "kqreg");
      return reject();
    case ProfileReplyCode::ChangesStopped:
      return EndRequest("服务器已停止修改。");
    case ProfileReplyCode::WrongLogin:
      return EndRequest("用户名不存在或密码不对。");
    case ProfileReplyCode::DatabaseError:
      return EndRequest("主机的数据库出错。");
  }
  EndRequest("接收数据不对。");
}

void CProfileDlg::OnFailure(ProfileFailure reason) {
  switch (reason) {
    case ProfileFailure::NoSocket:
      return EndRequest("创建连接失败。");
    case ProfileFailure::Unreachable:
      return EndRequest("连接服务器失败。");
    case ProfileFailure::NotSent:
      return EndRequest("发送数据失败。");
    case ProfileFailure::ClosedByServer:
      EndRequest({});
      platform::ShowMessage(this, "服务器人数已满!\n\n连接已断!", "错误");
      return reject();
  }
}

void CProfileDlg::OnAbout() {
  platform::ShowAboutBox(this,
                         {.caption = "关于修改资料", .lines = {"岚川网络棋牌游戏修改资料 V1.03"}, .makerLinks = false});
}

void CProfileDlg::EndRequest(const QString& status) {
  m_profileSocket.reset();
  AllowSubmitting();
  m_status->setText(status);
}

void CProfileDlg::AllowSubmitting() {
  unsetCursor();
  m_submit->setEnabled(true);
}

}  // namespace account
