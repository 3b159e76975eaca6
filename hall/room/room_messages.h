#pragma once

#include <string_view>

#include "hall/room/outlets.h"
#include "hall/room/room_state.h"

namespace hall {

// Applies the server's reports about the room to its state, and tells the window and the table program. A report that
// names a user, room, table or seat that is not there changes nothing.
class RoomMessages {
 public:
  RoomMessages(RoomState& room, RoomOutlet& view, HallOutlet& hall) : m_room(room), m_view(view), m_hall(hall) {}

  void OnUserRecord(std::string_view payload);
  void OnUserEnters(std::string_view payload);
  void OnUserLeaves(std::string_view payload);
  void OnListComplete(std::string_view payload);
  void OnRoomFull(std::string_view payload);
  void OnChat(std::string_view payload);
  void OnInvitation(std::string_view payload);

  void OnSeatTaken(std::string_view payload);
  void OnReady(std::string_view payload);
  void OnGameStarts(std::string_view payload);
  void OnPlayerMessage(std::string_view payload);
  void OnSeatLeft(std::string_view payload);
  void OnPlayerReturns(std::string_view payload);
  void OnWatchingStarts(std::string_view payload);
  void OnWatchingStops(std::string_view payload);

 private:
  std::optional<int> TakeUser(std::string_view& payload) const;
  std::optional<Place> TakePlace(std::string_view& payload) const;
  std::optional<int> AddUser(std::optional<int> id, int room, std::string_view fields);
  void RemoveUser(int slot);
  void ShowMove(int slot);
  void Announce(int slot, const QString& deed);
  bool IsOtherAtLocalTable(int slot) const;
  void EndLocalGame(int leaver);

  RoomState& m_room;
  RoomOutlet& m_view;
  HallOutlet& m_hall;
};

}  // namespace hall
