#pragma once

#include <optional>

#include "swapmatch/rules/gem_board.h"

namespace swapmatch {

// The flow of a game: eight levels against the clock, with hints and a spare life. Its owner supplies the mouse and the
// ticks of two clocks, and is told what came of each.
class GemGame {
 public:
  enum class Event {
    None,
    Clicked,
    HintTaken,
    MatchRemoved,
    SwapRefused,
    LifeLost,
    LevelStarted,
    LevelWon,  // The game waits for NextLevel.
    // Exactly one of these three ends a game.
    TimeUp,
    NoMoveLeft,
    AllLevelsWon,
  };

  explicit GemGame(common::Random& random) : m_board(random) {}

  Event Start();
  Event NextLevel();  // None after the last level.

  // The left button goes down and up. A click on each of two neighbours swaps them, and so does a drag between them.
  void Press(Cell cell);
  Event Release(Cell cell);

  // Forgets the selection if this is the selected cell.
  void Deselect(Cell cell);

  Event TakeHint();

  Event TickAnimation();
  Event TickSecond();

  GemBoard& Board() { return m_board; }
  const GemBoard& Board() const { return m_board; }
  std::optional<Cell> Selection() const { return m_pressCell; }
  std::optional<Swap> Hint() const { return m_hint; }

  int LevelNumber() const { return m_nLevelNo; }  // From 1; 0 before the first game.
  int Hints() const { return m_nHints; }
  int Lives() const { return m_nLives; }
  int Elapsed() const { return m_nElapsed; }
  int TimeLimit() const { return m_nTimeLimit; }

  // What the last level that was won added to the score.
  int Bonus() const { return m_bonus; }

 private:
  bool Accepts(Cell cell) const { return m_board.IsReady() && m_board.Grid().Contains(cell); }
  void ClearSelection();
  void ClearMarks();
  Event OnMatchRemoved();
  Event WinLevel();
  Event LoseLife();
  Event GameOver(Event reason);

  GemBoard m_board;
  std::optional<Cell> m_pressCell;
  std::optional<Cell> m_lastRelease;
  std::optional<Swap> m_hint;
  int m_nLevelNo = 0;
  int m_nHints = 0;
  int m_nLives = 0;
  int m_nElapsed = 0;
  int m_nTimeLimit = 0;
  int m_bonus = 0;
};

}  // namespace swapmatch
