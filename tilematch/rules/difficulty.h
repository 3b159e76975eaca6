#pragma once

#include <array>
#include <chrono>

#include "common/rules/cell.h"
#include "common/rules/point.h"

namespace tilematch {

using common::Cell;
using common::Point;

// Tiles are dealt from this cell on; the wall and a corridor lie before it.
inline constexpr Cell kFirstTile{2, 2};

// How far apart the tiles stand.
inline constexpr int kCellWidth = 40;
inline constexpr int kCellHeight = 50;

// The rectangle in which the tiles lie, and where the window shows it.
struct BoardGeometry {
  int columns = 0;
  int rows = 0;
  int kinds = 0;
  Point origin;
  Cell middle;  // The first column of the right part and the first row of the lower part.

  constexpr bool Contains(Cell cell) const {
    const Cell place = cell - kFirstTile;
    return place.column >= 0 && place.column < columns && place.row >= 0 && place.row < rows;
  }

  constexpr Point TopLeft(Cell cell) const {
    const Cell place = cell - kFirstTile;
    return {origin.x + place.column * kCellWidth, origin.y + place.row * kCellHeight};
  }
};

struct Difficulty {
  BoardGeometry geometry;
  int hints = 0;
  int reshuffles = 0;
  std::chrono::milliseconds tick;
};

inline constexpr std::array<Difficulty, 3> kDifficulties{{
    {{12, 7, 21, {150, 115}, {8, 5}}, 4, 2, std::chrono::milliseconds(400)},
    {{14, 8, 28, {110, 90}, {9, 6}}, 6, 3, std::chrono::milliseconds(500)},
    {{16, 9, 36, {70, 65}, {10, 7}}, 8, 4, std::chrono::milliseconds(600)},
}};

// Difficulties count from 1, as the score files do.
constexpr const Difficulty& DifficultyOf(int difficulty) { return kDifficulties.at(difficulty - 1); }

}  // namespace tilematch
