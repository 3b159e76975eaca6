#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gomoku/rules/wz.h"

// A SavedGame, the contents of a .hix file: side flag, phase, move count and mode, then every cell's owner, then every
// cell's move number.
namespace gomoku {

std::vector<std::uint8_t> EncodeSavedGame(const WZ& game);

// Nothing if the file is short or contradicts itself. The game can always go on from what is returned: one from the
// network becomes a game between two players, and the turn is with whoever has the next colour.
std::optional<WZ> DecodeSavedGame(std::span<const std::uint8_t> file);

}  // namespace gomoku
