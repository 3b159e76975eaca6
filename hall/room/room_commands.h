#pragma once

#include "hall/room/outlets.h"
#include "hall/room/room_state.h"

namespace hall {

// What the local user can ask for in a room. Each command is refused with a notice or sent; the room itself changes
// only when the server answers.
class RoomCommands {
 public:
  RoomCommands(const RoomState& room, HallOutlet& hall) : m_room(room), m_hall(hall) {}

  void Sit(Place place);
  void Start();
  void Invite(int userId);
  void Kick(int userId);

  // True when the text was sent.
  bool Chat(const QString& text);

  // False when the user has to stay.
  bool Leave();

 private:
  void Refuse(const QString& reason);
  void SendAndConfirm(const std::string& message, const QString& confirmation);

  const RoomState& m_room;
  HallOutlet& m_hall;
};

}  // namespace hall
