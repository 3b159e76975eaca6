#pragma once

#include "gomoku/rules/board.h"
#include "gomoku/rules/pattern_code.h"

// The classifiers that take black's forbidden points into account. An occupied cell makes nothing.
namespace gomoku {

// For black: a three or four counts only where the points that complete it are not forbidden.
PatternCode ClassifyCellRenju(Board& board, Cell cell, Side side);

// Only the fours and live fours of that.
PatternCode ClassifyFoursRenju(Board& board, Cell cell, Side side);

// For white: a trap, an empty point on which black may not play, is as good as a white stone.
TrapCode ClassifyWithTraps(Board& board, Cell cell, Side side);

}  // namespace gomoku
