#pragma once

#include <optional>
#include <vector>

#include "lines/rules/ball_board.h"

namespace lines {

// The flow of a game: select a ball, let it walk, then remove lines or grow new balls. Its owner supplies the clicks
// and the ticks of two clocks.
class LinesGame {
 public:
  static constexpr int kFullHeight = 4;

  enum class WalkEvent { None, Stepped, Arrived, GameOver };

  struct Walker {
    Cell cell;
    int colour = 0;
  };

  explicit LinesGame(common::Random& random) : m_board(random) {}

  void Start();

  // Selects a ball, or sends the selected ball to a free cell. Ignored while balls walk or vanish.
  void Click(Cell cell);

  // Takes a walking ball one cell on, and resolves the turn when it arrives.
  WalkEvent TickWalk();

  // Shrinks the balls of a finished line, and in the end removes them.
  void TickRemoval();

  BallBoard& Board() { return m_board; }
  const BallBoard& Board() const { return m_board; }
  bool IsOver() const { return m_over; }
  bool IsRemoving() const { return !m_board.MarkedCells().empty(); }
  std::optional<Cell> Selection() const { return m_selection; }
  std::optional<Walker> WalkingBall() const;

  // How much is left of the marked balls, from kFullHeight down to 0.
  int RemovalHeight() const { return m_removalHeight; }

 private:
  void ResolveTurn(Cell start, Cell arrival);
  bool StartRemoval();

  BallBoard m_board;
  std::optional<Cell> m_selection;
  std::vector<Cell> m_path;  // Empty unless a ball walks.
  std::size_t m_walkStep = 0;
  int m_walkColour = 0;
  int m_removalHeight = 0;
  bool m_over = true;
};

}  // namespace lines
