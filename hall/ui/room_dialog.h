#pragma once

#include <QWidget>
#include <functional>

#include "hall/room/room_commands.h"

class QLineEdit;
class QMenu;
class QPushButton;

namespace hall {

class ChatView;
class TableGrid;
class UserList;

// The room as the user sees it: tables on the left, users and chat on the right. It fills the hall's client area.
class CDlgRoom : public QWidget, public RoomOutlet {
 public:
  // `left` is called when the user has left the room.
  CDlgRoom(const RoomState& room, HallOutlet& hall, const QString& homeUrl, std::function<void()> left);

  // For a room that has just been entered.
  void ResetRoomView();

  void AddChatLine(ChatColour colour, const QString& text) override;
  void AddUserRow(int slot) override;
  void UpdateUserRow(int slot) override;
  void RemoveUserRow(int slot) override;
  void RemoveAllUserRows() override;
  void RedrawTables() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnChairClick(Place place);
  void OnGridRightClick(Place place, QPoint onScreen);
  void OnListRightClick(QPoint point);
  void ShowUserMenu(int slot, QPoint onScreen);
  void OnStart();
  void OnInvite();
  void OnKick();
  void OnOK();
  void OnCancel();

  const RoomState& m_room;
  RoomCommands m_commands;
  std::function<void()> m_left;
  int m_menuTarget = kNone;  // A user's id: his slot may go to someone else while the menu is open.

  TableGrid* m_grid;
  QWidget* m_caption;
  QWidget* m_homeLink;
  QPushButton* m_leave;
  UserList* m_users;
  ChatView* m_chat;
  QLineEdit* m_input;
  QPushButton* m_send;
  QMenu* m_userMenu;
};

}  // namespace hall
