#include "hall/room/room_state.h"

#include <algorithm>

namespace hall {

void RoomState::Enter(int room, const RoomRecord& record) {
  m_currentRoom = room;
  m_record = record;
  m_roomInitDone = false;
  m_users.assign(1, {});
  m_freeSlots = {kLocalSlot};
  m_slotsById.clear();
  m_tableSeats.assign(m_record.tableCount, {});
}

bool RoomState::HasSeat(Place place) const {
  return HasTable(place.table) && place.seat >= 0 && place.seat < m_record.seatsPerTable;
}

std::optional<int> RoomState::FindUser(int id) const {
  const auto found = m_slotsById.find(id);
  return found == m_slotsById.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> RoomState::AllocateUser(const UserRecord& user) {
  if (m_slotsById.size() == kMaxUsers || FindUser(user.id)) return std::nullopt;
  if (m_freeSlots.empty()) {
    m_freeSlots.insert(static_cast<int>(m_users.size()));
    m_users.emplace_back();
  }
  const int slot = m_freeSlots.extract(m_freeSlots.begin()).value();
  m_users[slot] = user;
  m_slotsById[user.id] = slot;
  return slot;
}

void RoomState::RemoveUser(int slot) {
  StandUp(slot);
  m_slotsById.erase(m_users[slot].id);
  m_users[slot] = {};
  m_freeSlots.insert(slot);
}

void RoomState::ChangeId(int slot, int id) {
  m_slotsById.erase(User(slot).id);
  m_users[slot].id = id;
  m_slotsById[id] = slot;
}

void RoomState::ClearWatchers(int table) {
  m_tableSeats.at(table).watchers = 0;
  for (UserRecord& user : m_users) {
    if (user.place.table == table) user.watches = false;
  }
}

void RoomState::MoveUser(int slot, Place place, UserState state) {
  UserRecord& user = m_users.at(slot);
  if (user.HasPlace()) {
    TableSeats& old = m_tableSeats[user.place.table];
    if (user.watches) {
      old.watchers = std::max(old.watchers - 1, 0);
    } else if (IsSeated(slot)) {
      old.seats[user.place.seat] = kNone;
    }
  }

  user.place = place;
  user.state = state;
  user.watches = user.HasPlace() && state == UserState::Watching;
  if (!user.HasPlace()) return;
  TableSeats& table = m_tableSeats.at(place.table);
  if (user.watches) {
    ++table.watchers;
  } else {
    table.seats.at(place.seat) = slot;
  }
}

}  // namespace hall
