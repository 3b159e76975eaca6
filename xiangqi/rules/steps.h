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

// The ways in which a king can be attacked, as bits. Pawns come along his column or his row.
inline constexpr int kAlongColumn = 1;
inline constexpr int kAlongRow = 2;
inline constexpr int kByKnight = 4;
inline constexpr int kEveryWay = kAlongColumn | kAlongRow | kByKnight;

// By distance from a king, plus kSquareCount: the ways that a square's contents can open or close.
inline constexpr auto kWaysThrough = [] {
  std::array<std::uint8_t, 2 * kSquareCount> ways{};
  ways[kSquareCount] = kEveryWay;
  for (const int step : kKingSteps) {
    for (int distance = 1; distance < kRows; ++distance) {
      ways[kSquareCount + step * distance] |= step % kStride == 0 ? kAlongColumn : kAlongRow;
    }
  }
  for (const KnightJumps& way : kKnightAttackSteps) {
    for (const int offset : {way.leg, way.jumps[0], way.jumps[1]}) ways[kSquareCount + offset] |= kByKnight;
  }
  return ways;
}();

// The only ways in which the move can have exposed the king who now stands on `king`.
constexpr int WaysTouched(Move move, Square king) {
  return kWaysThrough[kSquareCount + move.Source() - king] | kWaysThrough[kSquareCount + move.Destination() - king];
}

}  // namespace xiangqi
