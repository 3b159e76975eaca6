#include "bubbles/rules/honeycomb.h"

namespace bubbles {
namespace {

constexpr Point kFirstCentre{34, 37};
constexpr int kShift = 21;

bool IsShifted(int row) { return row % 2 != 0; }

int RowLength(int row) { return IsShifted(row) ? kColumnCount - 1 : kColumnCount; }

Cell Above(Cell cell, Side side) { return Below(cell, side) + common::kUp * 2; }

}  // namespace

bool IsInField(Cell cell) {
  return cell.row >= 0 && cell.row < kRowCount && cell.column >= 0 && cell.column < RowLength(cell.row);
}

const std::vector<Cell>& AllCells() {
  static const std::vector<Cell> kCells = [] {
    std::vector<Cell> cells;
    for (int row = 0; row < kRowCount; ++row) {
      for (int column = 0; column < RowLength(row); ++column) cells.push_back({column, row});
    }
    return cells;
  }();
  return kCells;
}

Point CentreOf(Cell cell, int descents) {
  return {kFirstCentre.x + cell.column * kBubbleSize + (IsShifted(cell.row) ? kShift : 0),
          kFirstCentre.y + (cell.row + descents) * kRowHeight};
}

Cell Beside(Cell cell, Side side) { return cell + (side == Side::Left ? common::kLeft : common::kRight); }

Cell Below(Cell cell, Side side) {
  const int leftColumn = IsShifted(cell.row) ? cell.column : cell.column - 1;
  return {side == Side::Left ? leftColumn : leftColumn + 1, cell.row + 1};
}

std::array<Cell, 6> Neighbours(Cell cell) {
  return {Beside(cell, Side::Left), Beside(cell, Side::Right), Above(cell, Side::Left),
          Above(cell, Side::Right), Below(cell, Side::Left),   Below(cell, Side::Right)};
}

}  // namespace bubbles
