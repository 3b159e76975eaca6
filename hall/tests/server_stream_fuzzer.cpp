// Any bytes from a proxy or a server must leave the room consistent and produce only whole messages.

#include <cstdlib>

#include "hall/net/message_stream.h"
#include "hall/net/socks_handshake.h"
#include "hall/room/dispatch.h"
#include "hall/room/online_counts.h"
#include "hall/room/room_commands.h"
#include "hall/tests/recorder.h"

namespace hall {
namespace {

constexpr int kTables = 3;

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckRoom(const RoomState& room, Recorder& out) {
  for (const int slot : out.rows) {
    const UserRecord& user = room.User(slot);
    Require(room.FindUser(user.id) == slot && (room.HasSeat(user.place) || user.place == Place()));
    Require(room.IsLocalUserKnown() && std::ranges::count(out.rows, slot) == 1);
  }
  for (int table = 0; table < kTables; ++table) {
    Require(room.Table(table).watchers >= 0);
    for (int seat = 0; seat < kMaxSeats; ++seat) {
      const int slot = room.SlotAt({table, seat});
      Require(slot == kNone ||
              (room.User(slot).place == Place{table, seat} && room.User(slot).state != UserState::Watching));
    }
  }
  for (const std::string& line : out.TakeLog()) Require(line.find('\0') == std::string::npos);
}

void PlayUser(const RoomState& room, Recorder& out) {
  RoomCommands commands(room, out);
  commands.Sit({0, 0});
  commands.Start();
  commands.Invite(2);
  commands.Kick(2);
  commands.Chat("hello");
  commands.Leave();
}

// The first byte chooses the proxy and the size of the tables.
void Run(unsigned choice, std::string_view bytes) {
  SocksHandshake handshake({.type = static_cast<ProxyType>(choice % 3)}, 1, 1);
  handshake.ProxyReply(bytes);
  if (handshake.State() != ProxyState::Connected) return;
  MessageStream stream;
  stream.Append(handshake.TakeSurplus());

  const RoomRecord record{
      .tableCount = kTables, .seatsPerTable = kMinSeats + static_cast<int>(choice % 5), .params = {1}};
  RoomState room;
  room.Enter(0, record);
  Recorder out;
  while (const std::optional<LobbyMessage> message = stream.Take()) {
    Dispatch(*message, room, out, out);
    OnlineCounts::Parse(message->payload, {record, record}, 1);
    PlayUser(room, out);
    CheckRoom(room, out);
  }
}

}  // namespace
}  // namespace hall

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  if (size > 0) hall::Run(static_cast<unsigned char>(data[0]), {data + 1, size - 1});
  return 0;
}
