#include "gomoku/rules/renju_rules.h"

#include <algorithm>
#include <bit>

#include "gomoku/rules/classifiers.h"
#include "gomoku/rules/renju_classifiers.h"

namespace gomoku {
namespace {

// Each of these gives the bits of a line at which such a run begins.
using RunFinder = std::uint32_t (*)(std::uint32_t stones);

std::uint32_t FiveOrMore(std::uint32_t stones) {
  return stones & stones >> 1 & stones >> 2 & stones >> 3 & stones >> 4;
}
std::uint32_t SixOrMore(std::uint32_t stones) { return FiveOrMore(stones) & stones >> 5; }
std::uint32_t ExactlyFive(std::uint32_t stones) { return FiveOrMore(stones) & ~(stones << 1) & ~(stones >> 5); }

std::optional<Five> FindRun(const Board& board, Cell cell, Side side, RunFinder runs) {
  for (const Direction direction : {kAntiDiagonal, kDiagonal, kAlongRow, kAlongColumn}) {
    const std::uint32_t starts = runs(board.Line(side, cell, direction));
    if (starts == 0) continue;
    Five five;
    for (int i = 0; i < 5; ++i) five[i] = CellOfBit(cell, direction, std::countr_zero(starts) + i);
    return five;
  }
  return std::nullopt;
}

inline bool MakesRun(const Board& board, Cell cell, Side side, RunFinder runs) {
  std::uint32_t starts = 0;
  ForEachDirection(
      [&](auto direction) { starts |= runs(board.Line(side, cell, direction) | 1U << BitNumber(cell, direction)); });
  return starts != 0;
}

// What the runs of stones tell, before any three or four is counted. A five wins whatever else the stone makes. Most
// cells make no five, and for them one pass over the four lines tells all.
std::optional<ForbiddenKind> VerdictOfRuns(const Board& board, Cell cell, Side side) {
  std::array<std::uint32_t, 4> lines;
  std::uint32_t fiveOrMore = 0;
  ForEachDirection([&](auto direction) {
    lines[direction] = board.Line(side, cell, direction) | 1U << BitNumber(cell, direction);
    fiveOrMore |= FiveOrMore(lines[direction]);
  });
  if (fiveOrMore == 0) return std::nullopt;
  if (std::ranges::any_of(lines, ExactlyFive)) return ForbiddenKind::None;
  if (std::ranges::any_of(lines, SixOrMore)) return ForbiddenKind::Overline;
  return std::nullopt;
}

ForbiddenKind VerdictOfCode(PatternCode code) {
  if (code.LiveThrees() >= 2) return ForbiddenKind::DoubleThree;
  return code.Fours() + code.LiveFours() >= 2 ? ForbiddenKind::DoubleFour : ForbiddenKind::None;
}

// The lines through the cell are read once, for this and for the count of threes and fours.
bool HasDoubleFour(const ShapesAround& shapes) { return std::ranges::any_of(shapes, &LineShapes::doubleFour); }

ForbiddenKind CheckEmptyCell(Board& board, Cell cell, Side side) {
  if (const auto verdict = VerdictOfRuns(board, cell, side)) return *verdict;
  const ShapesAround shapes = ShapesThrough(board, cell, side);
  if (HasDoubleFour(shapes)) return ForbiddenKind::DoubleFour;
  // The careful count is slow, and never finds more threats than the quick one.
  const PatternCode quick = CodeOf(shapes, &LineShapes::quick);
  if (quick.LiveThrees() + quick.Fours() + quick.LiveFours() < 2) return ForbiddenKind::None;
  return VerdictOfCode(ClassifyCellRenju(board, cell, side));
}

}  // namespace

std::optional<Five> HasFive(const Board& board, Cell cell, Side side) { return FindRun(board, cell, side, FiveOrMore); }

std::optional<Five> HasExactFive(const Board& board, Cell cell, Side side) {
  return FindRun(board, cell, side, ExactlyFive);
}

bool ExactFiveOnLines(const Board& board, Cell cell, Side side) { return MakesRun(board, cell, side, ExactlyFive); }

bool OverlineOnLines(const Board& board, Cell cell, Side side) { return MakesRun(board, cell, side, SixOrMore); }

ForbiddenKind QuickForbiddenKind(const Board& board, Cell cell, Side side) {
  if (!board.IsEmpty(cell)) return ForbiddenKind::None;
  if (const auto verdict = VerdictOfRuns(board, cell, side)) return *verdict;
  const ShapesAround shapes = ShapesThrough(board, cell, side);
  if (HasDoubleFour(shapes)) return ForbiddenKind::DoubleFour;
  return VerdictOfCode(CodeOf(shapes, &LineShapes::quick));
}

ForbiddenKind CheckForbidden(Board& board, Cell cell, Side side) {
  if (board.IsEmpty(cell)) return CheckEmptyCell(board, cell, side);
  Board before = board;
  before.Remove(cell, board.At(cell));
  return CheckEmptyCell(before, cell, side);
}

}  // namespace gomoku
