#include "tools/box_levels/puzzle.h"

#include <algorithm>
#include <string_view>

namespace box_levels {
namespace {

// Indexed by goal + 2 * box + 4 * man.
constexpr std::string_view kFloorSymbols = " .#@^$";

char SymbolAt(const Puzzle& puzzle, Cell cell) {
  const Squares square = Squares::At(cell);
  if (!(square & puzzle.room.floor)) {
    return Squares::Rectangle(cell - Cell{1, 1}, {3, 3}) & puzzle.room.floor ? '+' : '-';
  }
  const auto in = [square](Squares set) { return (set & square).Count(); };
  return kFloorSymbols[in(puzzle.room.goals) + 2 * in(puzzle.boxes) + 4 * in(puzzle.man)];
}

}  // namespace

Squares Room::DeadEnds() const {
  Squares oneWayOut, twoWaysOut;
  for (const Cell direction : kDirections) {
    twoWaysOut |= oneWayOut & floor.Moved(direction);
    oneWayOut |= floor.Moved(direction);
  }
  return floor - twoWaysOut - goals;
}

Puzzle Puzzle::FromRows(const std::vector<std::string>& rows) {
  Puzzle puzzle;
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < std::ssize(rows[row]); ++column) {
      const std::size_t kind = kFloorSymbols.find(rows[row][column]);
      if (kind == std::string_view::npos) continue;
      const Squares square = Squares::At({column - 1, row - 1});
      puzzle.room.floor |= square;
      if (kind & 1) puzzle.room.goals |= square;
      if (kind & 2) puzzle.boxes |= square;
      if (kind & 4) puzzle.man |= square;
    }
  }
  return puzzle;
}

std::vector<std::string> Puzzle::Rows() const {
  Cell first{kCanvasColumns, kCanvasRows};
  Cell last;
  for (const Squares square : room.floor) {
    const Cell cell = square.FirstCell();
    first = {std::min(first.column, cell.column), std::min(first.row, cell.row)};
    last = {std::max(last.column, cell.column), std::max(last.row, cell.row)};
  }

  std::vector<std::string> rows;
  for (int row = first.row - 1; row <= last.row + 1; ++row) {
    std::string& symbols = rows.emplace_back();
    for (int column = first.column - 1; column <= last.column + 1; ++column) symbols += SymbolAt(*this, {column, row});
  }
  return rows;
}

}  // namespace box_levels
