#pragma once

#include <array>
#include <cstdint>

#include "xiangqi/rules/board.h"

// Where the pieces may go, as differences between squares. The order of the steps is the order of listed moves.
namespace xiangqi {

inline constexpr std::array kKingSteps{-16, -1, 1, 16};
inline constexpr std::array kAdvisorSteps{-17, -15, 15, 17};

// The two jumps that a piece on `leg` would block.
struct KnightJumps {
  int leg;
  std::array<int, 2> jumps;
};

inline constexpr std::array<KnightJumps, 4> kKnightSteps{
    {{-16, {-33, -31}}, {-1, {-18, 14}}, {1, {-14, 18}}, {16, {31, 33}}}};

// The same jumps as the attacked king sees them.
inline constexpr std::array<KnightJumps, 4> kKnightAttackSteps{
    {{-17, {-33, -18}}, {-15, {-31, -14}}, {15, {14, 31}}, {17, {18, 33}}}};

enum class Zone : std::uint8_t { Margin, Field, Palace };

inline constexpr auto kZones = [] {
  std::array<Zone, kSquareCount> zones{};
  for (const Square square : kPoints) {
    const Cell cell = CellOf(square);
    const bool palace = cell.column >= 3 && cell.column <= 5 && (cell.row <= 2 || cell.row >= 7);
    zones[square] = palace ? Zone::Palace : Zone::Field;
  }
  return zones;
}();

constexpr bool InBoard(Square square) { return kZones[square] != Zone::Margin; }
constexpr bool InPalace(Square square) { return kZones[square] == Zone::Palace; }

// By distance from a king, plus kSquareCount: the squares whose contents can decide whether he is attacked.
inline constexpr auto kBearsOnKing = [] {
  std::array<bool, 2 * kSquareCount> bears{};
  for (const int step : kKingSteps) {
    for (int distance = 1; distance < kRows; ++distance) bears[kSquareCount + step * distance] = true;
  }
  for (const KnightJumps& way : kKnightAttackSteps) {
    for (const int offset : {way.leg, way.jumps[0], way.jumps[1]}) bears[kSquareCount + offset] = true;
  }
  return bears;
}();

// False if the move cannot have changed whether the king, now on `king`, is attacked.
constexpr bool BearsOnKing(Move move, Square king) {
  return kBearsOnKing[kSquareCount + move.Source() - king] || kBearsOnKing[kSquareCount + move.Destination() - king];
}

// The first square after `from`, going by `step`, that holds a piece or lies in the margin.
constexpr Square NextObstacle(const Board& board, Square from, int step) {
  Square square = from + step;
  while (board[square] == kNoPiece && InBoard(square)) square += step;
  return square;
}

}  // namespace xiangqi
