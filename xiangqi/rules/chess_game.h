#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "xiangqi/rules/xq_searcher.h"

namespace xiangqi {

// How long and how deep the computer thinks.
struct Level {
  int m_nTimeFactor = 0;
  int m_nMaxDepth = 0;

  std::chrono::milliseconds TimeLimit() const { return std::chrono::milliseconds(1000 << (2 * m_nTimeFactor)); }
};

inline constexpr std::array<Level, 3> kLevels{{{0, 4}, {0, XqSearcher::kPlyLimit}, {1, XqSearcher::kPlyLimit}}};

enum class Players { HumanRed, ComputerRed, TwoHumans };

enum class GameState { NotRunning, HumanToMove, ComputerThinking };

// With two humans, "human" is whoever moved last.
enum class Ending { HumanWon, ComputerWon, HumanKeptChecking, ComputerKeptChecking, Repetition, MoveLimit };

// The flow of a game: whose turn it is, the human's selection, the computer's answer and the verdict.
class ChessGame {
 public:
  enum class ClickResult { Ignored, Selected, Moved };

  ChessGame(common::Random& random, Clock clock);

  // Starts from whatever has been set up in Position().
  void Start(Players players, Level level);
  void End();

  // Selects a piece of the side to move, or moves the selected piece there.
  ClickResult Click(Square square);

  // The computer's turn, in two steps because the first is slow and changes nothing.
  Move Think();
  void PlayComputerMove(Move move);

  XqPosition& Position() { return m_position; }
  const XqPosition& Position() const { return m_position; }
  GameState State() const { return m_nGameState; }
  bool IsRunning() const { return m_nGameState != GameState::NotRunning; }
  bool IsComputerRed() const { return m_bComputerRed; }
  std::optional<Square> Selection() const { return m_selection; }
  std::optional<Move> LastMove() const { return m_lastMove; }

  // Set if the last move ended the game.
  std::optional<Ending> Verdict() const { return m_verdict; }

 private:
  enum class Mover { Human, Computer };

  bool Play(Move move, Mover mover);
  std::optional<Ending> Judge(Mover mover);

  XqPosition m_position;
  XqSearcher m_searcher;
  GameState m_nGameState = GameState::NotRunning;
  bool m_bComputerRed = false;
  bool m_bTwoPlayers = false;
  Level m_level;
  std::optional<Square> m_selection;
  std::optional<Move> m_lastMove;
  std::optional<Ending> m_verdict;
};

}  // namespace xiangqi
