#pragma once

#include <functional>
#include <optional>

#include "gomoku/rules/attacker.h"
#include "gomoku/rules/wz.h"

// Games of the computer against itself, from which the opening books are made and the levels are measured.
namespace gomoku {

// The side of the colour to move, where black is First.
inline Side SideToMove(const WZ& game) { return game.IsBlacksTurn() ? Side::First : Side::Second; }

// Plays the game to its end and returns the winner. It is a draw when `chooseMove` has no move.
std::optional<Colour> PlayOut(WZ& game, bool renju, const std::function<std::optional<Cell>()>& chooseMove);

}  // namespace gomoku
