#pragma once

#include "tools/box_levels/puzzle.h"

// The course of the game's levels: how the difficulty rises and the styles take turns.
namespace box_levels {

inline constexpr int kLastLevel = 125;

// A level for place `number`, 1 to kLastLevel. The same number always gives the same level.
Puzzle MakeLevel(int number);

}  // namespace box_levels
