#include "gomoku/rules/renju_rules.h"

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
#pragma GCC unroll 4
  for (const Direction direction : kDirections) {
    starts |= runs(board.Line(side, cell, direction) | 1U << BitNumber(cell, direction));
  }
  return starts != 0;
}

// What can be told without counting threes and fours. A five wins whatever else the stone makes.
std::optional<ForbiddenKind> VerdictOfLines(const Board& board, Cell cell, Side side) {
  if (MakesRun(board, cell, side, FiveOrMore)) {
    if (ExactFiveOnLines(board, cell, side)) return ForbiddenKind::None;
    if (OverlineOnLines(board, cell, side)) return ForbiddenKind::Overline;
  }
  if (HasDoubleFourOnLines(board, cell, side)) return ForbiddenKind::DoubleFour;
  return std::nullopt;
}

ForbiddenKind VerdictOfCode(PatternCode code) {
  if (code.LiveThrees() >= 2) return ForbiddenKind::DoubleThree;
  return code.Fours() + code.LiveFours() >= 2 ? ForbiddenKind::DoubleFour : ForbiddenKind::None;
}

ForbiddenKind CheckEmptyCell(Board& board, Cell cell, Side side) {
  if (const auto verdict = VerdictOfLines(board, cell, side)) return *verdict;
  // The careful count is slow, and never finds more threats than the quick one.
  const PatternCode quick = ClassifyCellQuick(board, cell, side);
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
  if (const auto verdict = VerdictOfLines(board, cell, side)) return *verdict;
  return VerdictOfCode(ClassifyCellQuick(board, cell, side));
}

ForbiddenKind CheckForbidden(Board& board, Cell cell, Side side) {
  if (board.IsEmpty(cell)) return CheckEmptyCell(board, cell, side);
  Board before = board;
  before.Remove(cell, board.At(cell));
  return CheckEmptyCell(before, cell, side);
}

}  // namespace gomoku
