#pragma once

#include "hall/net/lobby_message.h"
#include "hall/room/outlets.h"
#include "hall/room/room_state.h"

namespace hall {

// Handles one message from the server. An unknown command is ignored.
void Dispatch(const LobbyMessage& message, RoomState& room, RoomOutlet& view, HallOutlet& hall);

}  // namespace hall
