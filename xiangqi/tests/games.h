#pragma once

#include <string>

// Whole games that end in each of the possible ways, written as in boards.h.
namespace xiangqi {

struct ScriptedGame {
  const char* board;
  std::string moves;
};

inline std::string Thrice(const std::string& moves) { return moves + ' ' + moves + ' ' + moves; }

// Two rooks stroll along their rows, out of step, so that no position comes back.
inline ScriptedGame Stroll(int movesEach, const std::string& then = "") {
  const std::string red = "abcfghi";
  const std::string black = "abcefghi";
  std::string moves;
  for (int i = 0; i < movesEach; ++i) {
    moves += {red[i % 7], '1', red[(i + 1) % 7], '1', ' ', black[i % 8], '5', black[(i + 1) % 8], '5', ' '};
  }
  return {"Kd0 Ra8 Ra1 ke9 ra5", moves + then};
}

inline const std::string kRedChecks = Thrice("a8a9 e9e8 a9a8 e8e9");

inline const ScriptedGame kRedMates{"", "h2e2 a9a8 e2e6 a8a9 b2b4 a9a8 b4e4"};
inline const ScriptedGame kRedStalemates{"Ke0 Pd6 Ra7 kf9", "a7a8"};
inline const ScriptedGame kRedKeepsChecking{"Kd0 Ra8 ke9", kRedChecks};
inline const ScriptedGame kBlackKeepsChecking{"Kd1 ra1 ke9", Thrice("d1d0 a1a0 d0d1 a0a1")};
inline const ScriptedGame kBothShuffle{"", Thrice("a0a1 a9a8 a1a0 a8a9")};

}  // namespace xiangqi
