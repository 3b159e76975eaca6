#include "fivepath/rules/game_node.h"

#include <algorithm>

namespace fivepath {
namespace {

constexpr int kMiddle = kGridSize / 2;

bool OnGrid(Cell cell) { return cell.column >= 0 && cell.column < kGridSize && cell.row >= 0 && cell.row < kGridSize; }

void Capture(Position& position, Cell victim) {
  std::ranges::find(position.PiecesOf(position.At(victim)), victim)->reset();
  position.At(victim) = Side::Nobody;
  ++position.captures;
}

// Two of the mover's pieces in a row take an enemy next to them, if the line holds nothing else.
void CaptureOnLine(Position& position, Side mover, Cell first, Cell along) {
  int pieces = 0;
  for (int i = 0; i < kGridSize; ++i) pieces += position.At(first + along * i) != Side::Nobody;
  if (pieces != 3) return;

  for (int i = 1; i < kGridSize - 1; ++i) {
    const Cell middle = first + along * i;
    if (position.At(middle) != mover) continue;
    for (const Cell step : {along, along * -1}) {
      if (position.At(middle - step) == mover && position.At(middle + step) == Opponent(mover)) {
        return Capture(position, middle + step);
      }
    }
  }
}

// Carries the move out in the parent's child for it, which starts as a copy of the parent.
void ApplyStep(GameNode& parent, int move) {
  GameNode& child = *parent.children[move];
  Cell& piece = *child.PiecesOf(parent.side)[PieceOf(move)];
  child.At(piece) = Side::Nobody;
  piece = piece + StepOf(DirectionOf(move));
  child.At(piece) = parent.side;

  child.side = Opponent(parent.side);
  child.captures = 0;
  CaptureOnLine(child, parent.side, {0, piece.row}, common::kRight);
  CaptureOnLine(child, parent.side, {piece.column, 0}, common::kDown);
}

}  // namespace

int CountPieces(const Pieces& pieces) {
  return static_cast<int>(std::ranges::count_if(pieces, [](const auto& piece) { return piece.has_value(); }));
}

Layout StartLayout() {
  Layout layout;
  for (int piece = 0; piece < kPiecesPerSide; ++piece) {
    layout.computerPieces[piece] = Cell{piece, 0};
    layout.playerPieces[piece] = Cell{piece, kGridSize - 1};
  }
  return layout;
}

std::unique_ptr<GameNode> NewRootNode(const Layout& layout) {
  auto root = std::make_unique<GameNode>();
  for (const Side owner : {Side::Computer, Side::Player}) {
    root->PiecesOf(owner) = layout.PiecesOf(owner);
    for (const std::optional<Cell>& piece : layout.PiecesOf(owner)) {
      if (piece) root->At(*piece) = owner;
    }
  }
  ExpandNode(*root);
  return root;
}

std::unique_ptr<GameNode> NewRootNodeHard() {
  Layout layout = StartLayout();
  layout.computerPieces[kMiddle] = Cell{kMiddle, 1};
  return NewRootNode(layout);
}

bool StepBlocked(const GameNode& node, int move) {
  const std::optional<Cell>& piece = node.PiecesOf(node.side)[PieceOf(move)];
  if (!piece) return true;
  const Cell target = *piece + StepOf(DirectionOf(move));
  return !OnGrid(target) || node.At(target) != Side::Nobody;
}

void ExpandNode(GameNode& node) {
  for (int move = 0; move < kMoveCount; ++move) {
    if (node.children[move] || StepBlocked(node, move)) continue;
    node.children[move] = std::make_unique<GameNode>(GameNode{static_cast<const Position&>(node)});
    ApplyStep(node, move);
  }
}

void FreeChildren(GameNode& node) { node.children = {}; }

bool LandsBesideOwn(const GameNode& node, int move) {
  const GameNode& child = *node.children[move];
  const Cell landing = *child.computerPieces[PieceOf(move)];
  return std::ranges::any_of(kDirections, [&](Direction direction) {
    const Cell neighbour = landing + StepOf(direction);
    return OnGrid(neighbour) && child.At(neighbour) == Side::Computer;
  });
}

bool StepsInward(const GameNode& node, int move) {
  const Cell toCentre = Cell{kMiddle, kMiddle} - *node.computerPieces[PieceOf(move)];
  const Cell step = StepOf(DirectionOf(move));
  return toCentre.column * step.column + toCentre.row * step.row > 0 && LandsBesideOwn(node, move);
}

}  // namespace fivepath
