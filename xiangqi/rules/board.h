#pragma once

#include <array>
#include <cstdint>

#include "common/rules/cell.h"

// The words of the game: sides, pieces, squares and moves.
namespace xiangqi {

using common::Cell;

enum Side { kRed, kBlack };

constexpr Side Opponent(Side side) { return static_cast<Side>(side ^ 1); }

// ---- Pieces ----

enum PieceType { kKing, kAdvisor, kBishop, kKnight, kRook, kCannon, kPawn };

inline constexpr int kPieceTypeCount = 7;
inline constexpr int kPieceCount = 2 * kPieceTypeCount;

// A side's tag plus a type: 8 to 14 are red, 16 to 22 black.
using Piece = int;
inline constexpr Piece kNoPiece = 0;

constexpr int SideTag(Side side) { return 8 + 8 * side; }
constexpr Piece MakePiece(Side side, PieceType type) { return SideTag(side) + type; }
constexpr bool BelongsTo(Piece piece, Side side) { return (piece & SideTag(side)) != 0; }
constexpr Side SideOf(Piece piece) { return static_cast<Side>(piece >> 4); }
constexpr PieceType TypeOf(Piece piece) { return static_cast<PieceType>(piece & 7); }

// Numbers the pieces without gaps, red first.
constexpr int PieceIndex(Piece piece) { return piece - SideTag(kRed) - SideOf(piece); }

// ---- Squares ----

inline constexpr int kColumns = 9;
inline constexpr int kRows = 10;

// The 90 points lie in the middle of a 16 x 16 array, so that no step or jump from one of them leaves the array.
using Square = int;
inline constexpr int kStride = 16;
inline constexpr int kMargin = 3;
inline constexpr int kSquareCount = kStride * kStride;
inline constexpr Square kNoSquare = 0;

using Board = std::array<Piece, kSquareCount>;

// Cell {0, 0} is the top left point as red sees the board.
constexpr Square SquareAt(Cell cell) { return (cell.row + kMargin) * kStride + cell.column + kMargin; }
constexpr Cell CellOf(Square square) { return {square % kStride - kMargin, square / kStride - kMargin}; }

// The same point as the other side sees it.
constexpr Square Mirror(Square square) { return 254 - square; }

constexpr bool OnOwnHalf(Square square, Side side) { return ((square & 0x80) != 0) == (side == kRed); }

// The step towards the opponent.
constexpr int Forward(Side side) { return side == kRed ? -kStride : kStride; }

// The squares of the playing area, in ascending order.
inline constexpr auto kPoints = [] {
  std::array<Square, kColumns * kRows> points{};
  for (int i = 0; i < kColumns * kRows; ++i) points[i] = SquareAt({i % kColumns, i / kColumns});
  return points;
}();

// ---- Moves ----

class Move {
 public:
  // Leaves it unset: the search makes room for millions of moves a second and uses few of them.
  Move() = default;
  constexpr Move(Square source, Square destination) : m_code(source + kSquareCount * destination) {}

  constexpr Square Source() const { return m_code & 0xFF; }
  constexpr Square Destination() const { return m_code >> 8; }

  bool operator==(const Move&) const = default;

 private:
  std::int32_t m_code;
};

inline constexpr Move kNoMove{kNoSquare, kNoSquare};

}  // namespace xiangqi
