#include "hall/ui/hall_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStackedLayout>

#include "hall/net/client_messages.h"
#include "hall/room/dispatch.h"
#include "hall/ui/lobby_page.h"
#include "hall/ui/login_dialog.h"
#include "hall/ui/room_dialog.h"
#include "hall/ui/updater.h"
#include "platform/about_box.h"
#include "platform/message_box.h"
#include "platform/system_menu.h"

namespace hall {
namespace {

constexpr std::chrono::seconds kKeepAliveInterval{30};
constexpr QSize kSmallestWindow{640, 380};

}  // namespace

CKqcliDlg::CKqcliDlg(HallConfig config, const QString& roomFile, TableLink& tableLink)
    : m_config(std::move(config)), m_tableLink(tableLink) {
  OnInitDialog(roomFile);
  ConnectPeers();
  m_loginDialog = new CDlgConnect(this, m_config, m_socket);
  connect(m_loginDialog, &QDialog::rejected, this, &CKqcliDlg::Exit);
}

// The pages read the room's state, so they go first.
CKqcliDlg::~CKqcliDlg() {
  delete m_loginDialog;
  delete m_roomDialog;
}

void CKqcliDlg::OnInitDialog(const QString& roomFile) {
  setWindowTitle(m_config.title);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  (new platform::SystemMenu(this))->AddAboutItem("关于(&A)...", [this] { OnAbout(); });

  m_lobby = new LobbyPage(m_config, {.enterRoom = std::bind_front(&CKqcliDlg::EnterRoom, this),
                                     .refresh = [this] { OnRefresh(); },
                                     .exit = [this] { reject(); }});
  m_lobby->Tree().LoadRoomTree(roomFile);
  m_roomDialog = new CDlgRoom(m_room, *this, m_config.homeUrl, [this] { OnRoomLeft(); });
  m_pages = new QStackedLayout(this);
  m_pages->addWidget(m_lobby);
  m_pages->addWidget(m_roomDialog);

  m_skin.LoadDialogSkin(*this, "skin\\hall\\theme.ini");
  setMinimumSize(kSmallestWindow);
  setGeometry(screen()->availableGeometry());
  // The desktop's own frame needs room outside the window.
  if (!windowFlags().testFlag(Qt::FramelessWindowHint)) setWindowState(Qt::WindowMaximized);
}

void CKqcliDlg::ConnectPeers() {
  connect(&m_socket, &CClientSocket::Received, this,
          [this](const LobbyMessage& message) { Dispatch(message, m_room, *m_roomDialog, *this); });
  connect(&m_socket, &CClientSocket::Lost, this, &CKqcliDlg::OnConnectionLost);
  m_keepAlive.callOnTimeout(this, &CKqcliDlg::OnKeepAliveTimer);

  connect(&m_tableLink, &TableLink::MessageForServer, this, [this](const std::string& message) {
    if (!m_loginDialog) SendPacket(message);
  });
  connect(&m_tableLink, &TableLink::BadMessage, this, [this] { ShowNotice({"通信失败", "游戏桌发送信息错误!"}); });
  connect(&m_tableLink, &TableLink::SendFailed, this, [this](int errorNumber) {
    ShowNotice({"通信失败", QString("大厅发送信息错误%1!").arg(errorNumber)});
  });
}

void CKqcliDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only once the hall is on the screen, so that the login comes to lie on top and gets the keyboard.
  if (m_loginDialog) QTimer::singleShot(0, m_loginDialog, &QWidget::show);
}

// Enter does nothing here. QDialog would press the default button of any window that it owns, such as the login's.
void CKqcliDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) QDialog::keyPressEvent(event);
}

void CKqcliDlg::reject() {
  if (m_pages->currentWidget() == m_roomDialog) return platform::ShowMessage(this, "请先退出游戏室!", "错误");
  Exit();
}

bool CKqcliDlg::SendPacket(std::string_view text) {
  if (m_socket.SendPacket(text)) return true;
  EndWith({"错误", "不能向服务器发送数据!"});
  return false;
}

void CKqcliDlg::SendToTable(std::string_view text) { m_tableLink.SendToTable(text); }

void CKqcliDlg::ShowNotice(const Notice& notice) {
  if (!m_ending) m_notices.Show(notice);
}

void CKqcliDlg::EndWith(const Notice& notice) {
  if (std::exchange(m_ending, true)) return;
  m_socket.Close();
  m_notices.Show(notice, [this] { Exit(); });
}

void CKqcliDlg::OnLoginAccepted() {
  if (!m_loginDialog) return;
  const QString loginName = m_loginDialog->LoginName();
  m_loginDialog->hide();
  std::exchange(m_loginDialog, nullptr)->deleteLater();
  activateWindow();

  if (m_config.IsDeveloperMode()) {
    // A failure waits for the user, which the socket's handler must not.
    QTimer::singleShot(0, this, [this, loginName] { StartTableLinkServer(m_tableLink, loginName, this); });
  }
  SendPacket(HallEntryMessage(loginName));
  m_keepAlive.start(kKeepAliveInterval);
}

void CKqcliDlg::OnLoginReply(LoginRefusal refusal) {
  if (m_loginDialog) m_loginDialog->OnLoginReply(refusal);
}

void CKqcliDlg::UpdateOnlineCounts(std::string_view payload) { m_lobby->Tree().UpdateOnlineCounts(payload); }

void CKqcliDlg::OnConnectionLost() {
  ShowNotice({"错误", "连接中断!"});
  EndWith(m_loginDialog ? Notice{"连接已断", "服务器人数已满!"} : Notice{"错误", "连接因故障已断!"});
}

void CKqcliDlg::OnKeepAliveTimer() { SendPacket(KeepAliveMessage()); }

void CKqcliDlg::OnRefresh() {
  if (!m_loginDialog) SendRefreshRequest();
}

void CKqcliDlg::SendRefreshRequest() { SendPacket(RefreshMessage()); }

void CKqcliDlg::EnterRoom(int room, const RoomRecord& record) {
  if (m_loginDialog) return ShowNotice({"错误", "没有登录,不能进入!"});
  if (m_room.IsLocalUserKnown()) return ShowNotice({"不能进入", "请先退出所在的游戏室!"});
  if (HasTableProgram()) return;

  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const bool connected = m_tableLink.StartTableProgram(record.program);
  QGuiApplication::restoreOverrideCursor();
  if (connected) return ShowRoom(room, record);
  if (!record.downloadArg.isEmpty()) return StartUpdater(record.downloadArg);
  ShowNotice({"不能进入游戏桌", "没有相应的游戏程序!"});
}

void CKqcliDlg::ShowRoom(int room, const RoomRecord& record) {
  m_room.Enter(room, record);
  m_roomDialog->ResetRoomView();
  m_pages->setCurrentWidget(m_roomDialog);
  setWindowTitle(m_config.title + " - " + m_lobby->Tree().GroupNameOf(record) + " - " + record.name);
  SendPacket(EnterRoomMessage(room));
}

void CKqcliDlg::OnRoomLeft() {
  m_pages->setCurrentWidget(m_lobby);
  m_lobby->setFocus();
  setWindowTitle(m_config.title);
}

void CKqcliDlg::OnAbout() {
  platform::ShowAboutBox(this, {.caption = "关于游戏大厅", .lines = {"游戏大厅 版本:3.23"}, .makerLinks = false});
}

void CKqcliDlg::Exit() {
  m_ending = true;
  m_socket.Close();
  if (m_loginDialog) m_loginDialog->hide();
  if (isVisible()) done(Rejected);
}

bool StartTableLinkServer(TableLink& tableLink, const QString& prefix, QWidget* window) {
  const bool started = tableLink.StartServer(prefix);
  if (!started) platform::ShowMessage(window, "与游戏桌建立服务通信失败!");
  return started;
}

}  // namespace hall
