#pragma once

#include <optional>

#include "gomoku/rules/board.h"
#include "gomoku/rules/pattern_code.h"

namespace gomoku {

// A stretch of a line on which a side can lay stone after stone, each with a threat in another direction, until the
// stones make a three of their own.
struct ThreatLine {
  Shape kind;  // Four if fours alone will do it, else LiveThree.
  Cell point;  // Where to begin.
};

// The stretch that needs the fewest threes, and then the fewest fours.
std::optional<ThreatLine> FindThreatLine(Board& board, Side side);

// The same among the stretches that have a four, and an empty cell after them.
std::optional<ThreatLine> FindThreatLineWithFour(Board& board, Side side);

}  // namespace gomoku
