#include "standins/server/lobby.h"

#include <algorithm>

#include "platform/gbk.h"

namespace standins {
namespace {

using hall::DecodeSmallNumber;
using hall::kFieldSeparator;
using std::to_string;

constexpr std::size_t kLongestTalk = 200;

std::string Numbers(std::initializer_list<int> numbers) {
  std::string text;
  for (const int number : numbers) text += (text.empty() ? "" : ",") + to_string(number);
  return text;
}

}  // namespace

// No game is played here, so the score, wins, losses and draws stay 0.
std::string Lobby::User::Fields() const {
  return name.toStdString() + kFieldSeparator + (profile.isMale ? '\1' : '\2') + ',' + profile.nickname.toStdString() +
         kFieldSeparator + (profile.mayKick ? ' ' : '0') + ",0,0,0,0";
}

std::string Lobby::User::Record() const {
  return ',' + Numbers({id, room + 1, table + 1, seat + 1, static_cast<int>(state)}) + ',' + Fields();
}

std::string Lobby::User::Place() const { return Numbers({id, table, seat}); }

void Lobby::LogIn(int id, const QString& name, const Profile& profile) { m_users[id] = {id, name, profile}; }

void Lobby::LogOut(int id) {
  if (!IsLoggedIn(id)) return;
  LeaveRoom(m_users.at(id));
  m_users.erase(id);
  AnnounceCounts();
}

std::optional<int> Lobby::FindByName(const QString& name) const {
  const auto found = std::ranges::find(m_users, name, [](const auto& entry) { return entry.second.name; });
  return found == m_users.end() ? std::nullopt : std::optional(found->first);
}

void Lobby::Handle(int id, const hall::LobbyMessage& message) {
  User& user = m_users.at(id);
  const std::string& payload = message.payload;
  const int namedRoom = payload.empty() ? kNone : DecodeSmallNumber(payload.front());
  switch (static_cast<Request>(message.command)) {
    case Request::HallEntry:
      return AnnounceCounts();
    case Request::Refresh:
      return m_send(id, Reply::OnlineCounts, OnlineCounts());
    case Request::EnterRoom:
      return EnterRoom(user, namedRoom);
    case Request::LeaveRoom:
      LeaveRoom(user);
      return AnnounceCounts();
    case Request::Sit:
      return ClickChair(user, payload);
    case Request::Start:
      return Start(user);
    case Request::LeaveTable:
      return LeaveTable(user);
    case Request::TableTalk:
      return Talk(user, payload);
    case Request::Chat:
      if (namedRoom == user.room) TellRoom(user.room, Reply::Chat, payload);
      return;
    case Request::Invite:
      if (const User* guest = FindRoomMate(user, payload)) m_send(guest->id, Reply::Invitation, to_string(id));
      return;
    case Request::Kick:
      return Kick(user, payload);
    default:
      return;
  }
}

void Lobby::EnterRoom(User& user, int room) {
  if (user.room != kNone || room < 0 || room >= std::ssize(m_rooms)) return;
  TellRoom(room, Reply::EnteredRoom, Numbers({user.id, room}) + ',' + user.Fields());
  user.room = room;
  m_send(user.id, Reply::UserRecord, user.Record());  // The hall takes the first record for its own user's.
  for (const auto& [id, other] : m_users) {
    if (other.room == room && id != user.id) m_send(user.id, Reply::UserRecord, other.Record());
  }
  m_send(user.id, Reply::RoomComplete, {});
  AnnounceCounts();
}

void Lobby::LeaveRoom(User& user) {
  LeaveTable(user);
  TellRoom(user.room, Reply::LeftRoom, to_string(user.id));
  user.room = kNone;
}

// A free chair is taken and one's own is left; another's is watched if a game is running there.
void Lobby::ClickChair(User& user, std::string_view payload) {
  constexpr std::size_t kSeatByte = 3;  // Behind the id and the room.
  if (user.room == kNone || user.state == State::Playing || payload.size() <= kSeatByte) return;
  const int seat = DecodeSmallNumber(payload[kSeatByte]);
  payload.remove_prefix(kSeatByte + 1);
  const int table = hall::TakeNumber(payload).value_or(kNone);
  const hall::RoomRecord& room = m_rooms[user.room];
  if (table < 0 || table >= room.tableCount || seat < 0 || seat >= room.seatsPerTable) return;

  for (const User* sitter : AtTable(user.room, table)) {
    if (sitter->seat != seat || sitter->state == State::Watching) continue;
    if (sitter == &user) return LeaveTable(user);
    if (sitter->state == State::Playing) return TakePlace(user, table, seat, State::Watching);
    return m_send(user.id, Reply::SeatTaken, {});
  }
  TakePlace(user, table, seat, State::Idle);
}

void Lobby::TakePlace(User& user, int table, int seat, State state) {
  StandUp(user);
  user.table = table;
  user.seat = seat;
  user.state = state;
  TellRoom(user.room, state == State::Watching ? Reply::Watching : Reply::SatDown, user.Place());
}

void Lobby::Start(User& user) {
  if (user.table == kNone || user.state != State::Idle) return;
  user.state = State::Ready;
  TellRoom(user.room, Reply::Ready, to_string(user.id));

  const std::vector<User*> players = AtTable(user.room, user.table);
  if (std::ranges::count(players, State::Ready, &User::state) < m_rooms[user.room].seatsPerTable) return;
  for (User* player : players) player->state = State::Playing;
  TellRoom(user.room, Reply::GameStarted, to_string(user.table));
}

// A player who leaves ends the game: its watchers are sent away, and the others stay seated for the next one.
void Lobby::LeaveTable(User& user) {
  const bool endsGame = user.state == State::Playing;
  const int table = user.table;
  StandUp(user);
  if (!endsGame) return;
  for (User* other : AtTable(user.room, table)) {
    if (other->state == State::Watching) {
      StandUp(*other);
    } else {
      other->state = State::Idle;
      TellRoom(user.room, Reply::SatDown, other->Place());
    }
  }
}

void Lobby::StandUp(User& user) {
  if (user.table == kNone) return;
  TellRoom(user.room, user.state == State::Watching ? Reply::StoppedWatching : Reply::LeftSeat, to_string(user.id));
  user.table = user.seat = kNone;
  user.state = State::Idle;
}

void Lobby::Talk(const User& user, const std::string& words) {
  if ((user.state != State::Playing && user.state != State::Watching) || words.size() > kLongestTalk) return;
  const std::string line = to_string(user.id) + ',' + user.profile.nickname.toStdString() + "：" + words;
  for (const User* listener : AtTable(user.room, user.table)) m_send(listener->id, Reply::TableTalk, line);
}

void Lobby::Kick(const User& user, std::string_view payload) {
  User* kicked = FindRoomMate(user, payload);
  if (!user.profile.mayKick || !kicked) return;
  LeaveRoom(*kicked);
  m_send(kicked->id, Reply::Notice, platform::ToGbk("你被请出了游戏室。"));
  AnnounceCounts();
}

// The other user in the same room whose id the payload begins with.
Lobby::User* Lobby::FindRoomMate(const User& user, std::string_view payload) {
  const auto found = m_users.find(hall::TakeNumber(payload).value_or(kNone));
  if (found == m_users.end() || found->first == user.id) return nullptr;
  return user.room != kNone && found->second.room == user.room ? &found->second : nullptr;
}

std::vector<Lobby::User*> Lobby::AtTable(int room, int table) {
  std::vector<User*> users;
  for (auto& [id, user] : m_users) {
    if (user.room == room && user.table == table) users.push_back(&user);
  }
  return users;
}

std::string Lobby::OnlineCounts() const {
  std::string counts = "0," + to_string(m_users.size());
  for (int room = 0; room < std::ssize(m_rooms); ++room) {
    counts += ',' + to_string(std::ranges::count(m_users, room, [](const auto& entry) { return entry.second.room; }));
  }
  return counts;
}

void Lobby::AnnounceCounts() {
  const std::string counts = OnlineCounts();
  for (const auto& [id, user] : m_users) m_send(id, Reply::OnlineCounts, counts);
}

void Lobby::TellRoom(int room, Reply reply, const std::string& payload) {
  if (room == kNone) return;
  for (const auto& [id, user] : m_users) {
    if (user.room == room) m_send(id, reply, payload);
  }
}

}  // namespace standins
