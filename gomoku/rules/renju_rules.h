#pragma once

#include <optional>

#include "gomoku/rules/board.h"
#include "gomoku/rules/pattern_code.h"

// The RenjuRules: what counts as a five, and which moves black may not make. Whatever takes a changeable board tries
// stones on it and leaves it as it was.
namespace gomoku {

enum class ForbiddenKind { None = 0, DoubleFour = 2, DoubleThree = 3, Overline = 6 };

using Five = std::array<Cell, 5>;

// The first five stones of a run of five or more, or of exactly five, anywhere on the four lines through the cell.
std::optional<Five> HasFive(const Board& board, Cell cell, Side side);
std::optional<Five> HasExactFive(const Board& board, Cell cell, Side side);

// The same lines, with the side's stone on the cell whether it is there yet or not.
bool ExactFiveOnLines(const Board& board, Cell cell, Side side);
bool OverlineOnLines(const Board& board, Cell cell, Side side);

// Takes every three and four at face value. An occupied cell is not forbidden.
ForbiddenKind QuickForbiddenKind(const Board& board, Cell cell, Side side);

// The referee's verdict on the side's stone on the cell, placed or not: a three or four counts only if black may go on
// to complete it.
ForbiddenKind CheckForbidden(Board& board, Cell cell, Side side);

inline bool IsForbidden(Board& board, Cell cell, Side side) {
  return CheckForbidden(board, cell, side) != ForbiddenKind::None;
}

inline bool LooksForbidden(const Board& board, Cell cell, Side side) {
  return QuickForbiddenKind(board, cell, side) != ForbiddenKind::None;
}

}  // namespace gomoku
