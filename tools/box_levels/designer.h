#pragma once

#include <optional>

#include "tools/box_levels/architect.h"

namespace box_levels {

// What a level is to be like.
struct Brief {
  RoomStyle style;
  int floorSquares;  // About.
  int difficulty;    // See Effort::Difficulty.
  int fewestPushes;
};

// Searches for a handsome level that meets the brief, for seconds or minutes. Nothing if it finds none.
std::optional<Puzzle> Design(const Brief& brief, common::Random& random);

}  // namespace box_levels
