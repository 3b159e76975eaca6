#pragma once

#include <cstdint>
#include <optional>

#include "gomoku/rules/board.h"

// Searches for a win by fours and live threes, against every defence of a three and every four thrown in between.
namespace gomoku {

// The first move of a win within five threats, less `startDepth`; or a block that keeps the initiative.
std::optional<Cell> ThreatSearchRootBlack(Board& board, Side side, int startDepth, std::uint32_t nodeBudget);
std::optional<Cell> ThreatSearchRootWhite(Board& board, Side side, int startDepth, std::uint32_t nodeBudget);

// It looks one threat further, and counts the defender's fours as half a step.
std::optional<Cell> ThreatSearchRootBlackDeep(Board& board, Side side, int startDepth, std::uint32_t nodeBudget);

// If the computer's `move` would leave the human, who has that colour, such a win: another move that does not.
std::optional<Cell> GuardAgainstBlack(Board& board, Cell move, std::uint32_t nodeBudget);
std::optional<Cell> GuardAgainstWhite(Board& board, Cell move, std::uint32_t nodeBudget);

}  // namespace gomoku
