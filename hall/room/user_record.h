#pragma once

#include <string>
#include <string_view>

namespace hall {

// No user, slot, room, table or seat.
inline constexpr int kNone = -1;

enum class UserState { Idle = 1, Ready = 2, Playing = 3, Watching = 4 };

// A seat in the current room, or none at all.
struct Place {
  bool operator==(const Place&) const = default;

  int table = kNone;
  int seat = kNone;
};

// What the hall knows about a user of the room.
struct UserRecord {
  bool IsMale() const { return figure == 1; }
  bool MayKick() const { return kickRight == ' '; }
  bool HasPlace() const { return place.table != kNone; }
  bool IsInGame() const { return state == UserState::Playing || state == UserState::Watching; }

  int id = kNone;
  std::string userName;  // Both names are in UTF-8, as the server sent them.
  std::string chineseName;
  char figure = 2;
  char kickRight = 0;
  int score = 0;
  int wins = 0;
  int losses = 0;
  int draws = 0;
  Place place;  // For a watcher, that of the player he watches.
  UserState state = UserState::Idle;

  // Whether he holds his place as a watcher. His state cannot tell: a game at the table makes him Playing, and its end
  // makes him Idle while he still watches.
  bool watches = false;
};

// Fills in names, figure, kick right and results from the end of a message about a new user. Fields that are missing
// stay empty.
void ParseUserFields(std::string_view text, UserRecord& user);

// Fills in score, wins, losses and draws.
void ParseResults(std::string_view text, UserRecord& user);

}  // namespace hall
