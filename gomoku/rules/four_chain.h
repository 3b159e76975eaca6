#pragma once

#include <cstdint>
#include <optional>

#include "gomoku/rules/board.h"

// Searches for a win by fours alone, each of which leaves the opponent one reply. They give the first four.
namespace gomoku {

// These may visit four times `nodeBudget` positions.
std::optional<Cell> FourChainRootBlack(Board& board, Side side, std::uint32_t nodeBudget);
std::optional<Cell> FourChainRootWhite(Board& board, Side side, std::uint32_t nodeBudget);

// The same searches within a single `nodeBudget`.
std::optional<Cell> FourChainRootBlackFull(Board& board, Side side, std::uint32_t nodeBudget);
std::optional<Cell> FourChainRootWhiteFull(Board& board, Side side, std::uint32_t nodeBudget);

}  // namespace gomoku
