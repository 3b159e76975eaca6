#pragma once

#include <optional>

#include "common/rules/random.h"
#include "gomoku/rules/board.h"

namespace gomoku {

// The weakest level. It knows no shapes, and only counts the stones in each cell's windows.
std::optional<Cell> ChooseMoveAmateurLow(const Board& board, common::Random& random);

}  // namespace gomoku
