#pragma once

#include <array>
#include <memory>
#include <optional>

#include "common/rules/cell.h"

// The rules of the five-path game, as a tree of positions that grows on demand.
namespace fivepath {

using common::Cell;

inline constexpr int kGridSize = 5;
inline constexpr int kPiecesPerSide = 5;

// Who owns a point, or is to move.
enum class Side { Nobody, Computer, Player };

constexpr Side Opponent(Side side) { return side == Side::Player ? Side::Computer : Side::Player; }

// A move is a number: piece index x 4 + direction.
enum class Direction { Down, Left, Right, Up };

inline constexpr std::array kDirections{Direction::Down, Direction::Left, Direction::Right, Direction::Up};
inline constexpr int kDirectionCount = kDirections.size();
inline constexpr int kMoveCount = kPiecesPerSide * kDirectionCount;

constexpr int MoveNumber(int piece, Direction direction) {
  return piece * kDirectionCount + static_cast<int>(direction);
}
constexpr int PieceOf(int move) { return move / kDirectionCount; }
constexpr Direction DirectionOf(int move) { return kDirections[move % kDirectionCount]; }

constexpr Cell StepOf(Direction direction) {
  return std::array{common::kDown, common::kLeft, common::kRight, common::kUp}[static_cast<int>(direction)];
}

// Where a side's pieces stand, by index; nothing for a captured one.
using Pieces = std::array<std::optional<Cell>, kPiecesPerSide>;

int CountPieces(const Pieces& pieces);

struct Layout {
  Pieces computerPieces;
  Pieces playerPieces;

  bool operator==(const Layout&) const = default;
  Pieces& PiecesOf(Side owner) { return owner == Side::Computer ? computerPieces : playerPieces; }
  const Pieces& PiecesOf(Side owner) const { return owner == Side::Computer ? computerPieces : playerPieces; }
};

// The computer's pieces along the top row, the player's along the bottom.
Layout StartLayout();

struct Position : Layout {
  std::array<Side, kGridSize * kGridSize> cells{};
  Side side = Side::Player;  // To move.
  int captures = 0;          // By the step that led here.

  Side& At(Cell cell) { return cells[cell.column * kGridSize + cell.row]; }
  Side At(Cell cell) const { return cells[cell.column * kGridSize + cell.row]; }
};

struct GameNode : Position {
  // By move number; null for a move that is blocked, and before ExpandNode.
  std::array<std::unique_ptr<GameNode>, kMoveCount> children;
};

// Expanded nodes with the player to move: of any layout, of the start, and of the start at the highest level, where the
// computer's middle piece is a step ahead.
std::unique_ptr<GameNode> NewRootNode(const Layout& layout = StartLayout());
std::unique_ptr<GameNode> NewRootNodeHard();

// Whether the piece is captured, or the step leads off the grid or onto another piece.
bool StepBlocked(const GameNode& node, int move);

// Creates the children that the node lacks.
void ExpandNode(GameNode& node);

// Deletes everything below the node.
void FreeChildren(GameNode& node);

// For a move of the computer whose child exists. The first: the piece ends next to another of its side. The second: it
// does that by stepping from one of the two outer lines towards the middle.
bool LandsBesideOwn(const GameNode& node, int move);
bool StepsInward(const GameNode& node, int move);

}  // namespace fivepath
