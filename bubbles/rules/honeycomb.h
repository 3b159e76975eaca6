#pragma once

#include <array>
#include <vector>

#include "common/rules/cell.h"
#include "common/rules/point.h"

// The shape of the field. Columns and rows count from 0. Every second row is shifted half a bubble to the right, which
// leaves it one cell shorter.
namespace bubbles {

using common::Cell;
using common::Point;

inline constexpr int kBubbleSize = 41;
inline constexpr int kRowHeight = 35;
inline constexpr int kColumnCount = 12;
inline constexpr int kRowsThatFit = 11;
inline constexpr int kRowCount = kRowsThatFit + 1;  // A bubble in the last row ends the game, so none gets further.

enum class Side { Left, Right };

bool IsInField(Cell cell);

// Row by row.
const std::vector<Cell>& AllCells();

// Where the cell is after the field has come down `descents` times.
Point CentreOf(Cell cell, int descents);

// These may lie outside the field.
Cell Beside(Cell cell, Side side);
Cell Below(Cell cell, Side side);
std::array<Cell, 6> Neighbours(Cell cell);

}  // namespace bubbles
