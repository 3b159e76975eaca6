#pragma once

#include <string>
#include <string_view>

#include "hall/room/room_state.h"

// Every message that the hall sends to a table program, without its NUL.
namespace hall {

enum class TableMessage : char { LeaveRoom = 1, GameStarts, GameEnds, Forwarded, Returned, Watching };

std::string BareTableMessage(TableMessage code);

// A message of the server's, for the table program to read.
std::string ForwardedMessage(int command, std::string_view payload);

// For GameStarts and Returned: the local user, then the other players of his table. Empty seats are left out.
std::string TableStateMessage(TableMessage code, const RoomState& room);

// The watched player, the other players, then the local user. Somebody must sit at the watched seat.
std::string WatchingStateMessage(const RoomState& room);

}  // namespace hall
