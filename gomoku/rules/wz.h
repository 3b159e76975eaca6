#pragma once

#include <cstdint>
#include <vector>

#include "gomoku/rules/board.h"
#include "gomoku/rules/renju_rules.h"

namespace gomoku {

// The numbers of these two are those in a saved game.
enum class Phase { Over, OpponentToMove, HumanToMove };  // The opponent is the computer or the network peer.
enum class PlayMode { Computer, TwoPlayers, Network };

// How the computer found its move.
enum class MoveReason { Pattern, FourChain, ThreatSearch, Book, Guard };

// The state of a game. Black moves first, so the stones with odd numbers are black.
struct WZ {
  // Empties the board.
  void Clear();
  void ResetMarks();

  void AddStone(Cell cell, Side side);
  void RemoveLastStone();

  // Adds the stone and judges it, under the renju rules or without. A five or a foul ends the game and is marked.
  ForbiddenKind Play(Cell cell, Side side, bool renju);

  // Against the computer: whether the colour to move is its own, and the phase that goes with that.
  bool IsComputersColour() const { return IsBlacksTurn() == sideFlag; }
  void GiveTurnByColour() { phase = IsComputersColour() ? Phase::OpponentToMove : Phase::HumanToMove; }

  // Turns any game into one between two players.
  void ShareBoard();

  // There must be such a move.
  Cell CellOfMove(int number) const;
  Cell LastStone() const { return CellOfMove(moveCount); }

  // Whether black's stones, if there are any, belong to this side.
  bool HasBlack(Side side) const { return moveCount > 0 && board.At(CellOfMove(1)) == side; }

  bool IsBlack(Cell cell) const { return moveNumbers[cell] % 2 == 1; }
  bool IsBlacksTurn() const { return moveCount % 2 == 0; }
  bool IsOver() const { return phase == Phase::Over; }

  Board board;
  CellMap<std::uint8_t> moveNumbers;  // 0 on an empty cell.
  int moveCount = 0;
  Phase phase = Phase::Over;
  PlayMode playMode = PlayMode::Computer;
  // Against the computer: it has black. Between two players: white is to move. On the network: this side has black.
  bool sideFlag = false;
  Cell currentMove = kCentre;  // The cursor, which follows the pointer, the keys and the computer's moves.
  std::vector<Cell> winLine;   // The five, or the foul, that ended the game.
  MoveReason moveReason = MoveReason::Pattern;
};

}  // namespace gomoku
