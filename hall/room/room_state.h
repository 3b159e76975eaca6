#pragma once

#include <array>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "hall/files/room_files.h"
#include "hall/room/user_record.h"

namespace hall {

struct TableSeats {
  std::array<int, kMaxSeats> seats{kNone, kNone, kNone, kNone, kNone, kNone};  // User slots.
  int watchers = 0;
};

// The room that the local user is in: its users, each in a numbered slot, and who sits where. A seat only ever holds
// the slot of a user whose place it is.
class RoomState {
 public:
  static constexpr int kMaxUsers = 10000;

  // The server reports the local user first.
  static constexpr int kLocalSlot = 0;

  RoomState() { Enter(kNone, {}); }

  // Starts with nobody in the room.
  void Enter(int room, const RoomRecord& record);

  // Forgets everybody. The empty tables stay, for a window that is still open.
  void Leave() { Enter(kNone, m_record); }

  int CurrentRoom() const { return m_currentRoom; }
  const RoomRecord& Record() const { return m_record; }
  bool HasTable(int table) const { return table >= 0 && table < m_record.tableCount; }
  bool HasSeat(Place place) const;

  // Whether the server has finished listing the room's users.
  bool IsInitDone() const { return m_roomInitDone; }
  void SetInitDone() { m_roomInitDone = true; }

  // A free slot holds an empty record.
  const UserRecord& User(int slot) const { return m_users.at(slot); }
  const UserRecord& Local() const { return User(kLocalSlot); }
  bool IsLocalUserKnown() const { return Local().id != kNone; }
  std::optional<int> FindUser(int id) const;

  const TableSeats& Table(int table) const { return m_tableSeats.at(table); }
  int SlotAt(Place place) const { return Table(place.table).seats.at(place.seat); }
  bool IsSeated(int slot) const { return User(slot).HasPlace() && SlotAt(User(slot).place) == slot; }

  // Gives a user without a place the first free slot. Nothing when his id is held already or the room is full.
  std::optional<int> AllocateUser(const UserRecord& user);
  void RemoveUser(int slot);

  // Nobody else may hold `id`.
  void ChangeId(int slot, int id);

  // Leaves the user's old place for the new one, which he watches or sits at according to `state`.
  void MoveUser(int slot, Place place, UserState state);
  void StandUp(int slot) { MoveUser(slot, {}, UserState::Idle); }

  void SetState(int slot, UserState state) { m_users.at(slot).state = state; }
  void SetResults(int slot, std::string_view text) { ParseResults(text, m_users.at(slot)); }

  // Sends the table's watchers away: they keep their places, but no longer count there.
  void ClearWatchers(int table);

 private:
  int m_currentRoom = kNone;
  RoomRecord m_record;
  bool m_roomInitDone = false;
  std::vector<UserRecord> m_users;  // Grows as needed.
  std::set<int> m_freeSlots;
  std::unordered_map<int, int> m_slotsById;
  std::vector<TableSeats> m_tableSeats;
};

}  // namespace hall
