#include "hall/room/room_messages.h"

#include "hall/net/client_messages.h"
#include "hall/net/lobby_message.h"
#include "hall/room/server_command.h"
#include "hall/room/table_messages.h"

namespace hall {
namespace {

constexpr int kLocal = RoomState::kLocalSlot;

// Stands for a missing number; it is out of every range.
constexpr int kInvalid = -2;

// For a number that is sent one too high, so that 0 means none.
int TakeCountedFromOne(std::string_view& payload) {
  const int number = TakeNumber(payload).value_or(-1);
  return number < 0 ? kInvalid : number - 1;
}

UserState StateFromNumber(int number) {
  const auto state = static_cast<UserState>(number);
  return state >= UserState::Idle && state <= UserState::Watching ? state : UserState::Idle;
}

}  // namespace

void RoomMessages::OnUserRecord(std::string_view payload) {
  if (payload.empty()) return;
  payload.remove_prefix(1);
  const std::optional<int> id = TakeNumber(payload);
  const int room = TakeCountedFromOne(payload);
  Place place{TakeCountedFromOne(payload), TakeCountedFromOne(payload)};
  const UserState state = StateFromNumber(TakeNumber(payload).value_or(0));
  if (place.table == kNone) {
    place = {};
  } else if (!m_room.HasSeat(place)) {
    return;
  }

  if (const std::optional<int> slot = AddUser(id, room, payload)) {
    m_room.MoveUser(*slot, place, state);
    if (place.table != kNone) ShowMove(*slot);
  }
}

void RoomMessages::OnUserEnters(std::string_view payload) {
  const std::optional<int> id = TakeNumber(payload);
  const int room = TakeNumber(payload).value_or(kInvalid);
  if (const std::optional<int> slot = AddUser(id, room, payload)) Announce(*slot, "进入游戏室.\r\n");
}

void RoomMessages::OnUserLeaves(std::string_view payload) {
  const std::optional<int> slot = TakeUser(payload);
  if (!slot) return;
  Announce(*slot, "退出游戏室.\r\n");
  if (*slot != kLocal) return RemoveUser(*slot);

  m_view.RemoveAllUserRows();
  m_room.Leave();
  m_view.RedrawTables();
  m_hall.SendPacket(RefreshMessage());
}

void RoomMessages::OnListComplete(std::string_view /*payload*/) {
  m_view.AddChatLine(ChatColour::Blue, "初始化完成.\r\n");
  m_room.SetInitDone();
}

void RoomMessages::OnRoomFull(std::string_view /*payload*/) {
  m_hall.ShowNotice({"房间人数已满", "不能进入人数已满的房间!"});
  m_view.AddChatLine(ChatColour::Red, "房间人数已满,不能进入!");
}

void RoomMessages::OnChat(std::string_view payload) {
  if (payload.empty() || DecodeSmallNumber(payload[0]) != m_room.CurrentRoom()) return;
  m_view.AddChatLine(ChatColour::Magenta, Utf8ToAnsi(payload.substr(1)) + "\r\n");
}

void RoomMessages::OnInvitation(std::string_view payload) {
  const std::optional<int> slot = TakeUser(payload);
  if (!slot || m_room.Local().state == UserState::Playing) return;
  const UserRecord& inviter = m_room.User(*slot);
  if (!inviter.HasPlace() || inviter.state == UserState::Playing) return;
  const QString table = QString::number(inviter.place.table + 1);
  m_hall.ShowNotice({"有人邀请", QString("%1邀请你加入第%2桌!").arg(Utf8ToAnsi(inviter.chineseName), table)});
}

void RoomMessages::OnSeatTaken(std::string_view payload) {
  const std::optional<int> slot = TakeUser(payload);
  const std::optional<Place> place = TakePlace(payload);
  if (!slot || !place) return;
  const bool endsGame =
      IsOtherAtLocalTable(*slot) && m_room.IsSeated(*slot) && m_room.Local().state == UserState::Playing;
  m_room.MoveUser(*slot, *place, UserState::Idle);
  ShowMove(*slot);
  if (endsGame) EndLocalGame(*slot);
}

void RoomMessages::OnReady(std::string_view payload) {
  const std::optional<int> slot = TakeUser(payload);
  if (!slot || m_room.User(*slot).watches) return;
  m_room.SetState(*slot, UserState::Ready);
  m_view.RedrawTables();
}

void RoomMessages::OnGameStarts(std::string_view payload) {
  const int table = TakeNumber(payload).value_or(kInvalid);
  if (!m_room.HasTable(table)) return;
  for (const int slot : m_room.Table(table).seats) {
    if (slot != kNone) m_room.SetState(slot, UserState::Playing);
  }
  // A watcher's table program hears of the start too, but not that of one who was sent away when the last game ended.
  if (m_room.Local().place.table == table && m_room.Local().IsInGame()) {
    m_room.SetState(kLocal, UserState::Playing);
    m_hall.SendToTable(TableStateMessage(TableMessage::GameStarts, m_room));
  }
  m_view.RedrawTables();
}

void RoomMessages::OnPlayerMessage(std::string_view payload) {
  std::string_view fields = payload;
  const std::optional<int> slot = TakeUser(fields);
  if (slot && m_room.User(*slot).place.table == m_room.Local().place.table) {
    m_hall.SendToTable(ForwardedMessage(kPlayerMessage, payload));
  }
}

void RoomMessages::OnSeatLeft(std::string_view payload) {
  const bool hasResults = NextComma(payload) < payload.size();
  const std::optional<int> slot = TakeUser(payload);
  if (!slot || !m_room.User(*slot).HasPlace()) return;
  const bool wasPlayer = m_room.IsSeated(*slot);
  const bool endsGame = wasPlayer && IsOtherAtLocalTable(*slot) && m_room.Local().IsInGame();

  if (wasPlayer) m_room.ClearWatchers(m_room.User(*slot).place.table);
  if (hasResults) m_room.SetResults(*slot, payload);
  m_room.StandUp(*slot);
  ShowMove(*slot);
  if (endsGame) EndLocalGame(*slot);
}

// The player has entered the room again under a new id, while his old record still holds his seat. The local user
// keeps the new record, because it has his slot; anybody else keeps the old one.
void RoomMessages::OnPlayerReturns(std::string_view payload) {
  constexpr std::size_t kFixedBytes = 7;
  if (payload.size() < kFixedBytes) return;
  const int newId = DecodeUserId(payload[0], payload[1]);
  const std::optional<int> oldSlot = m_room.FindUser(DecodeUserId(payload[2], payload[3]));
  const Place place{DecodeSmallNumber(payload[5]), DecodeSmallNumber(payload[6])};
  if (!oldSlot || DecodeSmallNumber(payload[4]) != m_room.CurrentRoom() || !m_room.HasSeat(place)) return;

  Announce(*oldSlot, "重新进入游戏室.\r\n");
  const std::optional<int> newSlot = m_room.FindUser(newId);
  const int kept = newSlot == kLocal ? kLocal : *oldSlot;
  const int spare = newSlot == kLocal ? *oldSlot : newSlot.value_or(kept);
  if (spare != kept) RemoveUser(spare);
  m_room.ChangeId(kept, newId);

  if (kept == kLocal) {
    m_room.MoveUser(kLocal, place, UserState::Playing);
    ShowMove(kLocal);
    m_hall.SendToTable(TableStateMessage(TableMessage::Returned, m_room));
  } else if (m_room.Local().place.table == place.table) {
    m_hall.SendToTable(ForwardedMessage(kOtherPlayerReturned, payload));
  }
}

void RoomMessages::OnWatchingStarts(std::string_view payload) {
  const std::optional<int> slot = TakeUser(payload);
  const std::optional<Place> place = TakePlace(payload);
  if (!slot || !place) return;
  // With nobody to watch, no table window would open, and the local user could never stop watching.
  const int watched = m_room.SlotAt(*place);
  if (*slot == kLocal && (watched == kNone || watched == kLocal)) return;

  m_room.MoveUser(*slot, *place, UserState::Watching);
  ShowMove(*slot);
  if (*slot == kLocal) m_hall.SendToTable(WatchingStateMessage(m_room));
}

void RoomMessages::OnWatchingStops(std::string_view payload) {
  const std::optional<int> slot = TakeUser(payload);
  if (!slot) return;
  if (IsOtherAtLocalTable(*slot)) {
    m_hall.SendToTable(ForwardedMessage(kTableData, "yD" + EncodeUserId(m_room.User(*slot).id)));
  }
  m_room.StandUp(*slot);
  ShowMove(*slot);
}

std::optional<int> RoomMessages::TakeUser(std::string_view& payload) const {
  return m_room.FindUser(TakeNumber(payload).value_or(kInvalid));
}

std::optional<Place> RoomMessages::TakePlace(std::string_view& payload) const {
  const Place place{TakeNumber(payload).value_or(kInvalid), TakeNumber(payload).value_or(kInvalid)};
  return m_room.HasSeat(place) ? std::optional(place) : std::nullopt;
}

std::optional<int> RoomMessages::AddUser(std::optional<int> id, int room, std::string_view fields) {
  if (!id || *id < 0 || *id > kLargestUserId || room == kNone || room != m_room.CurrentRoom()) return std::nullopt;
  UserRecord user{.id = *id};
  ParseUserFields(fields, user);
  const std::optional<int> slot = m_room.AllocateUser(user);
  if (slot) m_view.AddUserRow(*slot);
  return slot;
}

void RoomMessages::RemoveUser(int slot) {
  m_view.RemoveUserRow(slot);
  m_room.RemoveUser(slot);
  m_view.RedrawTables();
}

void RoomMessages::ShowMove(int slot) {
  m_view.RedrawTables();
  m_view.UpdateUserRow(slot);
}

void RoomMessages::Announce(int slot, const QString& deed) {
  m_view.AddChatLine(ChatColour::Green, Utf8ToAnsi(m_room.User(slot).chineseName));
  m_view.AddChatLine(ChatColour::Blue, deed);
}

bool RoomMessages::IsOtherAtLocalTable(int slot) const {
  const UserRecord& user = m_room.User(slot);
  return slot != kLocal && user.HasPlace() && user.place.table == m_room.Local().place.table;
}

void RoomMessages::EndLocalGame(int leaver) {
  m_room.SetState(kLocal, UserState::Idle);
  m_hall.SendToTable(BareTableMessage(TableMessage::GameEnds));
  m_hall.ShowNotice({"游戏结束", QString("%1已退出游戏!").arg(Utf8ToAnsi(m_room.User(leaver).chineseName))});
}

}  // namespace hall
