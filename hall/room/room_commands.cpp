#include "hall/room/room_commands.h"

#include "hall/net/client_messages.h"
#include "hall/room/table_messages.h"

namespace hall {
namespace {

// Invitations and kicks take ids of at most four digits.
constexpr int kLargestTargetId = 9999;

}  // namespace

void RoomCommands::Sit(Place place) {
  if (!m_room.IsLocalUserKnown()) return;
  if (!m_room.IsInitDone()) return Refuse("正在初始化，不能坐下!");
  if (m_room.Local().IsInGame()) return Refuse("必须先退出游戏窗口!");
  m_hall.SendPacket(SitMessage(m_room.Local().id, m_room.CurrentRoom(), place.table, place.seat));
}

void RoomCommands::Start() {
  const UserRecord& local = m_room.Local();
  if (!local.HasPlace()) return;
  m_hall.SendPacket(StartMessage(local.id, m_room.CurrentRoom(), local.place.table, local.place.seat));
}

void RoomCommands::Invite(int userId) {
  const UserRecord& local = m_room.Local();
  const std::optional<int> target = m_room.FindUser(userId);
  if (!target || userId == local.id || !local.HasPlace() || local.state == UserState::Playing) return;
  if (m_room.User(*target).IsInGame()) return Refuse("不能邀请正在玩游戏的人!");
  if (userId <= kLargestTargetId) SendAndConfirm(InviteMessage(userId, local.id), "已向对方发了邀请通知!");
}

void RoomCommands::Kick(int userId) {
  if (!m_room.Local().MayKick()) return Refuse("没有踢人权限!");
  if (!m_room.FindUser(userId) || userId == m_room.Local().id || userId > kLargestTargetId) return;
  SendAndConfirm(KickMessage(userId), "已发了踢出命令!");
}

bool RoomCommands::Chat(const QString& text) {
  if (!m_room.IsLocalUserKnown()) return false;
  const std::optional<std::string> message = ChatMessage(m_room.CurrentRoom(), m_room.Local().chineseName, text);
  return message && m_hall.SendPacket(*message);
}

bool RoomCommands::Leave() {
  // After a crash of the table program there is no window left to close.
  if (m_room.Local().IsInGame() && m_hall.HasTableProgram()) {
    Refuse("请先退出游戏桌窗口!");
    return false;
  }
  m_hall.SendToTable(BareTableMessage(TableMessage::LeaveRoom));
  // A user whom the server has put out is in no room any more.
  if (m_room.CurrentRoom() != kNone) m_hall.SendPacket(LeaveRoomMessage(m_room.CurrentRoom()));
  return true;
}

void RoomCommands::Refuse(const QString& reason) { m_hall.ShowNotice({"失败", reason}); }

void RoomCommands::SendAndConfirm(const std::string& message, const QString& confirmation) {
  if (m_hall.SendPacket(message)) m_hall.ShowNotice({"成功", confirmation});
}

}  // namespace hall
