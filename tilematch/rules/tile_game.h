#pragma once

#include <optional>

#include "tilematch/rules/bonus.h"
#include "tilematch/rules/path_finder.h"
#include "tilematch/rules/tile_board.h"

namespace tilematch {

// The flow of a game through its eleven stages: selection, clock, score, hints, reshuffles and the lucky draw. Its
// owner supplies the clicks and the ticks, and is told what came of them.
class TileGame {
 public:
  static constexpr int kFullTime = 300;

  enum class ClickResult { Ignored, Selected, Unselected, Joined, NoPath, OtherKind };
  enum class Outcome { PlayOn, BonusDrawn, Reshuffled, StageCleared, AllCleared, Stuck };
  enum class TickResult { Halted, Ticked, TimeOut };
  enum class Mark { None, Selected, Hint };

  explicit TileGame(common::Random& random) : m_random(random), m_board(random) {}

  void Start(int difficulty);

  // Also ends a game that is over, which until then stays on show with its clock stopped.
  void GiveUp();

  // After Joined the pair and its path stay on the board until RemovePair.
  ClickResult Click(Cell cell);
  Outcome RemovePair();

  // Call after StageCleared.
  void NextStage();

  // Each says whether it did anything.
  bool DropSelection();
  bool ShowHint();
  bool Reshuffle();

  TickResult Tick();
  void SetPaused(bool paused) { m_bPaused = paused; }

  // No other bonus is drawn while one is on show.
  const Bonus* ShownBonus() const { return m_nBonus < 0 ? nullptr : &kBonuses.at(m_nBonus); }
  void HideBonus() { m_nBonus = -1; }

  TileBoard& Board() { return m_board; }
  const TileBoard& Board() const { return m_board; }
  const std::optional<TilePath>& Path() const { return m_path; }
  Mark MarkAt(Cell cell) const;

  bool IsPlaying() const { return m_bPlaying; }
  bool IsPaused() const { return m_bPaused; }
  int Time() const { return m_nTime; }
  int Score() const { return m_nGameScore; }
  int Stage() const { return m_nStage; }  // From 1; the player sees one less.
  int Hints() const { return m_nHints; }
  int Reshuffles() const { return m_nReshuffles; }

  // What clearing the stage now adds to the score.
  int StageBonus() const;

 private:
  bool AcceptsMoves() const { return !m_bStopped && !m_path; }
  void DealStage(int difficulty);
  Outcome EndStage();
  bool BonusDraw();
  int& CounterOf(const Bonus& bonus);

  common::Random& m_random;
  TileBoard m_board;
  std::optional<Cell> m_selection;
  std::optional<TilePath> m_path;
  std::optional<CellPair> m_hint;
  bool m_bPlaying = false;
  bool m_bStopped = true;
  bool m_bPaused = false;
  int m_nTime = 0;
  int m_nGameScore = 0;
  int m_nStage = 1;
  int m_nHints = 0;
  int m_nReshuffles = 0;
  int m_nBonus = -1;
};

}  // namespace tilematch
