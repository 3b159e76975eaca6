#include "gomoku/rules/renju_classifiers.h"

#include <utility>

#include "gomoku/rules/classifiers.h"
#include "gomoku/rules/renju_rules.h"

namespace gomoku {
namespace {

// Judges black's windows. The new stone is on the board.
class BlackWindows {
 public:
  BlackWindows(Board& board, Side side) : m_board(board), m_side(side) {}

  // A five is never forbidden, so a four needs the referee only where its five could run on into six. Filling the gap
  // of a window that touches no other stone of its side makes exactly five.
  Shape FourShape(const Window& window) const {
    if (window.Stones() != 4 || window.TouchesOwnStone()) return Shape::Nothing;
    const bool live =
        (window.IsOpenAhead() && MayExtend(window, 5, 6)) || (window.IsOpenBehind() && MayExtend(window, -1, -2));
    return live ? Shape::LiveFour : Shape::Four;
  }

  Shape AnyShape(const Window& window) const {
    if (window.Stones() == 4) return FourShape(window);
    if (window.Stones() != 3) return WindowShape(window, window.Stones());
    if (!CanBeFilled(window)) return Shape::Nothing;
    return IsLiveThree(window) ? Shape::LiveThree : Shape::Three;
  }

 private:
  bool IsAllowed(Cell cell) const { return !LooksForbidden(m_board, cell, m_side); }

  // Whether the stone at `position`, just beyond an end of a four that lies in the window's other four cells, may make
  // five. With no stone of the side at `next`, beyond that, the five is exact.
  bool MayExtend(const Window& window, int position, int next) const {
    return !window.IsOwn(next) || IsAllowed(window[position]);
  }

  bool CanBeFilled(const Window& window) const {
    if (window.TouchesOwnStone()) return false;
    for (int position = 0; position < Window::kLength; ++position) {
      if (window.IsEmpty(position) && !IsAllowed(window[position])) return false;
    }
    return true;
  }

  // Whether a fourth stone at `fourth` would leave the cell at `beyond`, outside the window, free for a five.
  bool OpensTowards(const Window& window, int fourth, int beyond) const {
    if (!window.IsEmpty(beyond)) return false;
    const TrialStone stone(m_board, window[fourth], m_side);
    return IsAllowed(window[beyond]);
  }

  bool IsLiveThree(const Window& window) const {
    if (window.HasEmptyEnds()) return OpensTowards(window, 0, -1) || OpensTowards(window, 4, 5);
    if (window.IsEmpty(0)) return !window.IsOwn(6) && OpensTowards(window, window.LastGap(3), 5);
    return window.IsEmpty(4) && !window.IsOwn(-2) && OpensTowards(window, window.LastGap(3), -1);
  }

  Board& m_board;
  Side m_side;
};

// Forbidden points matter from a three upwards, so weaker lines keep the shape that `estimate` gives them.
PatternCode ClassifyForBlack(Board& board, Cell cell, Side side, Shape LineShapes::*estimate,
                             Shape (BlackWindows::*judge)(const Window&) const) {
  PatternCode code;
  if (!board.IsEmpty(cell)) return code;
  const TrialStone stone(board, cell, side);
  const BlackWindows windows(board, side);
  ForEachDirection([&](auto direction) {
    const Sight sight(board, cell, direction, side);
    const Shape atBest = ShapesOf(sight).*estimate;
    Shape best = atBest < Shape::Three ? atBest : Shape::Nothing;
    if (best < atBest) {
      ScanWindows(sight, [&](const Window& window) {
        if (best < atBest && best < WindowShape(window, window.Stones())) {
          best = std::max(best, (windows.*judge)(window));
        }
      });
    }
    code.Add(best);
  });
  return code;
}

// The window's shape, and whether it has it without a trap. The new stone is not on the board yet.
std::pair<Shape, bool> ShapeWithTraps(Board& board, const Window& window, Cell cell, Side side) {
  const Side black = Opponent(side);
  int traps = 0;
  for (int position = 0; position < Window::kLength; ++position) {
    traps += window.IsEmpty(position) && IsForbidden(board, window[position], black);
  }
  Shape shape = WindowShape(window, window.Stones() + traps);
  if (shape == Shape::LiveFour && !window.IsOpenBehind()) {
    const TrialStone stone(board, cell, side);
    if (IsForbidden(board, window[0], black)) shape = Shape::Four;
  }
  return {shape, traps == 0};
}

}  // namespace

PatternCode ClassifyCellRenju(Board& board, Cell cell, Side side) {
  return ClassifyForBlack(board, cell, side, &LineShapes::quick, &BlackWindows::AnyShape);
}

PatternCode ClassifyFoursRenju(Board& board, Cell cell, Side side) {
  return ClassifyForBlack(board, cell, side, &LineShapes::fours, &BlackWindows::FourShape);
}

TrapCode ClassifyWithTraps(Board& board, Cell cell, Side side) {
  TrapCode code;
  if (!board.IsEmpty(cell)) return code;
  for (const Direction direction : kDirections) {
    std::pair best(Shape::Nothing, false);
    ScanWindows(Sight(board, cell, direction, side).WithStone(),
                [&](const Window& window) { best = std::max(best, ShapeWithTraps(board, window, cell, side)); });
    code.Add(best.first, best.second);
  }
  return code;
}

}  // namespace gomoku
