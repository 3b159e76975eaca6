#include "gomoku/rules/wz.h"

#include <algorithm>

namespace gomoku {

void WZ::Clear() {
  board = {};
  moveNumbers = {};
  moveCount = 0;
  moveReason = MoveReason::Pattern;
  ResetMarks();
}

void WZ::ResetMarks() {
  winLine.clear();
  currentMove = kCentre;
}

void WZ::AddStone(Cell cell, Side side) {
  board.Place(cell, side);
  moveNumbers[cell] = static_cast<std::uint8_t>(++moveCount);
}

void WZ::RemoveLastStone() {
  const Cell cell = LastStone();
  board.Remove(cell, board.At(cell));
  moveNumbers[cell] = 0;
  --moveCount;
}

ForbiddenKind WZ::Play(Cell cell, Side side, bool renju) {
  const bool restricted = renju && IsBlacksTurn();
  const ForbiddenKind foul = restricted ? CheckForbidden(board, cell, side) : ForbiddenKind::None;
  AddStone(cell, side);
  winLine.clear();
  if (foul != ForbiddenKind::None) {
    winLine = {cell};
  } else if (const auto five = restricted ? HasExactFive(board, cell, side) : HasFive(board, cell, side)) {
    winLine.assign(five->begin(), five->end());
  }
  if (!winLine.empty()) phase = Phase::Over;
  return foul;
}

void WZ::ShareBoard() {
  playMode = PlayMode::TwoPlayers;
  if (HasBlack(Side::Second)) board.SwapSides();
  sideFlag = !IsBlacksTurn();
  if (!IsOver()) phase = Phase::HumanToMove;
}

Cell WZ::CellOfMove(int number) const {
  return *std::ranges::find(kAllCells, number, [this](Cell cell) { return moveNumbers[cell]; });
}

}  // namespace gomoku
