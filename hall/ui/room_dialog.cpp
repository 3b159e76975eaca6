#include "hall/ui/room_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "hall/net/lobby_message.h"
#include "hall/ui/chat_view.h"
#include "hall/ui/hall_look.h"
#include "hall/ui/table_grid.h"
#include "hall/ui/user_list.h"
#include "platform/gbk_limit.h"
#include "platform/link_label.h"

namespace hall {
namespace {

constexpr int kLongestChat = 40;

// In a menu, '&' would underline a letter and a tab would start a column.
QString ForMenu(const std::string& name) { return Utf8ToAnsi(name).replace('&', "&&").replace('\t', ' '); }

}  // namespace

CDlgRoom::CDlgRoom(const RoomState& room, HallOutlet& hall, const QString& homeUrl, std::function<void()> left)
    : m_room(room),
      m_commands(room, hall),
      m_left(std::move(left)),
      m_grid(new TableGrid(this, room,
                           {.chairClick = std::bind_front(&CDlgRoom::OnChairClick, this),
                            .chairRightClick = std::bind_front(&CDlgRoom::OnGridRightClick, this),
                            .start = std::bind_front(&CDlgRoom::OnStart, this)})),
      m_caption(MakeCaption("点击椅子进入/退出游戏桌", this)),
      m_homeLink(MakeHomeLink(homeUrl, this)),
      m_leave(MakeButton("退出游戏室", this)),
      m_users(new UserList(this, room)),
      m_chat(new ChatView(this)),
      m_input(new QLineEdit(this)),
      m_send(MakeButton("发送", this)),
      m_userMenu(new QMenu(this)) {
  setObjectName("room");
  SetBackground(this, kHallBackColour);
  m_input->setObjectName("chatInput");
  platform::LimitToGbkBytes(m_input, kLongestChat);
  m_users->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_users, &QWidget::customContextMenuRequested, this, &CDlgRoom::OnListRightClick);
  connect(m_leave, &QPushButton::clicked, this, &CDlgRoom::OnCancel);
  connect(m_send, &QPushButton::clicked, this, &CDlgRoom::OnOK);
}

void CDlgRoom::ResetRoomView() {
  m_grid->Reset();
  m_chat->clear();
  RemoveAllUserRows();
  m_users->FitColumns(m_room.Record().IsScoreOnly());
  m_input->setFocus();
}

void CDlgRoom::AddChatLine(ChatColour colour, const QString& text) { m_chat->AddChatLine(colour, text); }

void CDlgRoom::AddUserRow(int slot) { m_users->Rows().Add(slot); }

void CDlgRoom::UpdateUserRow(int /*slot*/) { m_users->Rows().Refresh(); }

void CDlgRoom::RemoveUserRow(int slot) { m_users->Rows().Remove(slot); }

void CDlgRoom::RemoveAllUserRows() { m_users->Rows().Clear(); }

void CDlgRoom::RedrawTables() { m_grid->RedrawTables(); }

void CDlgRoom::resizeEvent(QResizeEvent* /*event*/) {
  const int column = width() - 300;
  const int half = (height() - 96) / 2;
  m_grid->setGeometry(0, 0, column - 10, height());
  m_caption->setGeometry(column, 10, 290, 19);
  m_homeLink->setGeometry(column + 10, 32, 40, 19);
  m_leave->setGeometry(column + 200, 29, 80, 22);
  m_users->setGeometry(column, 64, 290, half - 5);
  m_chat->setGeometry(column, half + 69, 290, half - 5);
  m_input->setGeometry(column, height() - 29, 250, 22);
  m_send->setGeometry(column + 250, height() - 29, 40, 22);
}

void CDlgRoom::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return OnOK();
    case Qt::Key_Escape:
      return OnCancel();
    default:
      QWidget::keyPressEvent(event);
  }
}

void CDlgRoom::OnChairClick(Place place) { m_commands.Sit(place); }

void CDlgRoom::OnGridRightClick(Place place, QPoint onScreen) {
  if (const int slot = m_room.SlotAt(place); slot != kNone) ShowUserMenu(slot, onScreen);
}

void CDlgRoom::OnListRightClick(QPoint point) {
  if (const auto slot = m_users->SelectedSlot()) ShowUserMenu(*slot, m_users->viewport()->mapToGlobal(point));
}

void CDlgRoom::ShowUserMenu(int slot, QPoint onScreen) {
  const UserRecord& user = m_room.User(slot);
  m_menuTarget = user.id;
  m_userMenu->clear();
  m_userMenu->addAction("用户名:" + ForMenu(user.userName));
  m_userMenu->addAction("中文名:" + ForMenu(user.chineseName));
  m_userMenu->addAction("积分:" + QString::number(user.score));
  m_userMenu->addSeparator();
  m_userMenu->addAction("邀请", this, &CDlgRoom::OnInvite);
  m_userMenu->addAction("踢出", this, &CDlgRoom::OnKick);
  m_userMenu->popup(onScreen);
}

void CDlgRoom::OnStart() {
  m_input->setFocus();  // The button has hidden itself, and the space bar must not land on 退出游戏室.
  m_commands.Start();
}

void CDlgRoom::OnInvite() { m_commands.Invite(m_menuTarget); }

void CDlgRoom::OnKick() { m_commands.Kick(m_menuTarget); }

void CDlgRoom::OnOK() {
  if (m_commands.Chat(m_input->text())) m_input->clear();
}

void CDlgRoom::OnCancel() {
  if (m_commands.Leave()) m_left();
}

}  // namespace hall
