#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "hall/files/room_files.h"
#include "hall/net/lobby_message.h"
#include "standins/commands.h"
#include "standins/server/accounts.h"

namespace standins {

// The users who are logged in, and where they are. It knows no socket. A request acts for the user who sent it,
// whatever id it names, and one that does not fit his place is ignored.
class Lobby {
 public:
  using Sender = std::function<void(int id, Reply reply, const std::string& payload)>;

  Lobby(hall::RoomFile rooms, Sender send) : m_rooms(std::move(rooms)), m_send(std::move(send)) {}

  void LogIn(int id, const QString& name, const Profile& profile);
  void LogOut(int id);
  bool IsLoggedIn(int id) const { return m_users.contains(id); }
  std::optional<int> FindByName(const QString& name) const;

  void Handle(int id, const hall::LobbyMessage& message);

 private:
  static constexpr int kNone = -1;

  enum class State { Idle = 1, Ready, Playing, Watching };

  struct User {
    std::string Fields() const;
    std::string Record() const;
    std::string Place() const;

    int id = kNone;
    QString name;
    Profile profile;
    int room = kNone;
    int table = kNone;
    int seat = kNone;  // For a watcher, the one he watches.
    State state = State::Idle;
  };

  void EnterRoom(User& user, int room);
  void LeaveRoom(User& user);
  void ClickChair(User& user, std::string_view payload);
  void TakePlace(User& user, int table, int seat, State state);
  void Start(User& user);
  void LeaveTable(User& user);
  void StandUp(User& user);
  void Talk(const User& user, const std::string& words);
  void Kick(const User& user, std::string_view payload);

  User* FindRoomMate(const User& user, std::string_view payload);
  std::vector<User*> AtTable(int room, int table);
  std::string OnlineCounts() const;
  void AnnounceCounts();
  void TellRoom(int room, Reply reply, const std::string& payload);

  hall::RoomFile m_rooms;
  Sender m_send;
  std::map<int, User> m_users;
};

}  // namespace standins
