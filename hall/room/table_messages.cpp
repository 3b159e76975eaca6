#include "hall/room/table_messages.h"

#include "hall/net/lobby_message.h"

namespace hall {
namespace {

std::string Number(int number) { return std::to_string(number) + ','; }

std::string ShortEntry(const UserRecord& user) {
  return user.userName + kFieldSeparator + user.chineseName + kFieldSeparator + user.figure +
         EncodeSmallNumber(user.place.seat) + EncodeUserId(user.id) + Number(user.score);
}

std::string FullEntry(const UserRecord& user) {
  return ShortEntry(user) + Number(user.wins) + Number(user.losses) + Number(user.draws);
}

std::string TableSeenFrom(int firstSlot, TableMessage code, const RoomState& room) {
  const int table = room.Local().place.table;
  std::string text = BareTableMessage(code) + EncodeSmallNumber(room.CurrentRoom()) + EncodeSmallNumber(table) +
                     FullEntry(room.User(firstSlot));
  for (const int slot : room.Table(table).seats) {
    if (slot != kNone && slot != firstSlot) text += ShortEntry(room.User(slot));
  }
  return text;
}

}  // namespace

std::string BareTableMessage(TableMessage code) { return {static_cast<char>(code)}; }

std::string ForwardedMessage(int command, std::string_view payload) {
  return BareTableMessage(TableMessage::Forwarded) + LobbyMessage{command, std::string(payload)}.Text();
}

std::string TableStateMessage(TableMessage code, const RoomState& room) {
  return TableSeenFrom(RoomState::kLocalSlot, code, room);
}

std::string WatchingStateMessage(const RoomState& room) {
  return TableSeenFrom(room.SlotAt(room.Local().place), TableMessage::Watching, room) + ShortEntry(room.Local());
}

}  // namespace hall
