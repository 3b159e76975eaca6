#pragma once

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

namespace standins {

// The first byte of what the hall sends to a table program.
enum class TableMessage { LeftRoom = 1, GameStarted, GameEnded, Forwarded, Returned, Watching };

struct Player {
  bool operator==(const Player&) const = default;

  QString nickname;
  bool isMale = true;
  int seat = 0;
  int score = 0;
  bool isLocal = false;
};

struct TableState {
  int table = 0;
  std::vector<Player> players;  // By seat. None is the local user while he only looks on.
};

// Reads a whole GameStarted, Returned or Watching message; nothing if it is cut short.
std::optional<TableState> ParseTableState(std::string_view message);

}  // namespace standins
