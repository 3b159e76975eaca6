#pragma once

#include <array>

#include "tilematch/rules/difficulty.h"
#include "tilematch/rules/tile_grid.h"

namespace tilematch {

using CellPair = std::array<Cell, 2>;

// How the tiles move after each removed pair. Stage k has mode k.
enum class BoardShiftMode {
  Still = 1,
  Down,
  Left,
  ApartVertically,
  ApartHorizontally,
  TogetherVertically,
  TogetherHorizontally,
  UpperLeftLowerRight,
  LeftDownRightUp,
  Outward,
  Inward,
};

inline constexpr int kStageCount = 11;

// For the modes 1 to 11.
inline constexpr std::array<const char*, kStageCount> kShiftModeNames{"不变化",   "向下",     "向左",     "上下分离",
                                                                      "左右分离", "上下集中", "左右集中", "上左下右",
                                                                      "左下右上", "向外扩散", "向内集中"};

// Moves tiles into the two empty cells `gaps`. No tile is lost or leaves the geometry's rectangle.
void CloseGaps(TileGrid& grid, const BoardGeometry& geometry, BoardShiftMode mode, CellPair gaps);

}  // namespace tilematch
