#pragma once

#include "gomoku/rules/defences.h"
#include "gomoku/rules/renju_rules.h"

namespace gomoku {

enum class Colour { Black, White };

// The side for which a search tries to force a win. Its colour says which of the two has forbidden points.
struct Attacker {
  Side side;
  Colour colour;

  bool IsBlack() const { return colour == Colour::Black; }
  Side Defender() const { return Opponent(side); }

  bool MayPlay(const Board& board, Cell cell) const { return !IsBlack() || !LooksForbidden(board, cell, side); }
  bool DefenderMayPlay(Board& board, Cell cell) const { return IsBlack() || !IsForbidden(board, cell, Defender()); }

  std::optional<Cell> FourReply(Board& board, Cell cell) const {
    return IsBlack() ? FourReplyBlack(board, cell, side) : FourReplyWhite(board, cell, side);
  }

  // Plays the four on the cell and the forced reply, and asks `goesOnToWin`, unless the four wins by itself.
  template <typename GoesOnToWin>
  bool WinsWithFour(Board& board, Cell cell, Cell reply, GoesOnToWin goesOnToWin) const {
    const TrialStone four(board, cell, side);
    if (!DefenderMayPlay(board, reply)) return true;
    const TrialStone block(board, reply, Defender());
    return goesOnToWin();
  }
};

}  // namespace gomoku
