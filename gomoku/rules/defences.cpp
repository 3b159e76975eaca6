#include "gomoku/rules/defences.h"

#include <bit>

#include "gomoku/rules/best_cell.h"
#include "gomoku/rules/classifiers.h"
#include "gomoku/rules/renju_classifiers.h"
#include "gomoku/rules/renju_rules.h"

namespace gomoku {
namespace {

Defences At(const Window& window, std::initializer_list<int> positions) {
  Defences defences;
  for (const int position : positions) defences.Add(window[position]);
  return defences;
}

// For a window of three stones that is open ahead and ends in a stone: ..XXX. or .X.XX. or .XX.X.
Defences DefencesAhead(const Window& window) {
  return window.IsEmpty(1) ? At(window, {1, 5}) : At(window, {0, 5, window.LastGap()});
}

// Its mirror image.
Defences DefencesBehind(const Window& window) {
  return window.IsEmpty(3) ? At(window, {3, -1}) : At(window, {4, -1, window.LastGap(3)});
}

Defences DefencesOfLiveThree(const Window& window) {
  if (WindowShape(window, 3) != Shape::LiveThree) return {};
  if (window.HasEmptyEnds()) return At(window, {0, 4});
  return window.IsOwn(4) ? DefencesAhead(window) : DefencesBehind(window);
}

// Calls `visit` with each point that would complete a four made on the empty cell, while that stone is on the board.
template <typename Visit>
void ForEachCompletion(Board& board, Cell cell, Side side, Visit visit) {
  if (!board.IsEmpty(cell)) return;
  const TrialStone stone(board, cell, side);
  // The gaps of the windows with four stones, from the remembered shapes of each line. Two such windows of a line may
  // share their gap, but that point is visited once: a later gap never lies before an earlier one.
  ForEachDirection([&](auto direction) {
    for (std::uint32_t gaps = ShapesOf(Sight(board, cell, direction, side)).completions; gaps != 0; gaps &= gaps - 1) {
      visit(cell + kSteps[direction] * (std::countr_zero(gaps) - kMargin));
    }
  });
}

template <typename HitsBack>
bool NoCompletion(Board& board, Cell cell, Side side, HitsBack hitsBack) {
  bool safe = true;
  ForEachCompletion(board, cell, side, [&](Cell point) { safe = safe && !hitsBack(point); });
  return safe;
}

bool MakesFour(const Board& board, Cell cell, Side side) {
  return ClassifyCell(board, cell, side).Only(Shape::Four, Shape::LiveFour) != 0;
}

}  // namespace

bool ThreeIsSafe(Board& board, Cell cell, Side side) {
  if (!board.IsEmpty(cell)) return true;
  const TrialStone stone(board, cell, side);
  bool safe = true;
  ScanWindows(board, cell, side, 3, [&](const Window& window) {
    for (const Cell point : DefencesOfLiveThree(window)) {
      if (ClassifyCell(board, point, Opponent(side)).Only(Shape::LiveThree, Shape::Four) != 0) safe = false;
    }
  });
  return safe;
}

bool FourIsSafe(Board& board, Cell cell, Side side) {
  return NoCompletion(board, cell, side, [&](Cell point) { return MakesFour(board, point, Opponent(side)); });
}

bool FourIsSafeVsHuman(Board& board, Cell cell, Side side) {
  return NoCompletion(board, cell, side, [&](Cell point) {
    return ClassifyCell(board, point, kHuman).Only(Shape::LiveThree, Shape::LiveFour) != 0;
  });
}

bool FourIsSafeRenju(Board& board, Cell cell, Side side) {
  return NoCompletion(board, cell, side,
                      [&](Cell point) { return ClassifyFoursRenju(board, point, Opponent(side)).LiveFours() > 0; });
}

std::optional<Cell> FourReplyBlack(Board& board, Cell cell, Side side) {
  const Side white = Opponent(side);
  std::optional<Cell> reply;
  const bool harmless = NoCompletion(board, cell, side, [&](Cell point) {
    if (LooksForbidden(board, point, side)) return false;
    reply = point;
    // A single four in return does no harm if black blocks it with a live four.
    const PatternCode code = ClassifyCell(board, point, white);
    return code.LiveFours() > 0 || code.Fours() > 1 || (code.Fours() == 1 && FourIsSafeRenju(board, point, white));
  });
  return harmless ? reply : std::nullopt;
}

std::optional<Cell> FourReplyWhite(Board& board, Cell cell, Side side) {
  const Side black = Opponent(side);
  std::optional<Cell> reply;
  const bool harmless = NoCompletion(board, cell, side, [&](Cell point) {
    reply = point;
    return MakesFour(board, point, black) && !IsForbidden(board, point, black);
  });
  return harmless ? reply : std::nullopt;
}

std::optional<Cell> ChooseThreeDefence(const Board& board, Cell cell, Side side, common::Random& random) {
  if (!board.IsEmpty(cell)) return std::nullopt;
  const Side attacker = Opponent(side);
  BestCell best(random);
  const auto offer = [&](const Defences& points) {
    for (const Cell point : points) {
      best.Offer(point, ClassifyCell(board, point, attacker).Only(Shape::Two, Shape::LiveThree));
    }
  };
  ScanWindows(board, cell, attacker, 3, [&](const Window& window) {
    if (window.IsOpenAhead() && window.IsOwn(1) && window.IsOwn(4)) offer(At(window, {0, window.LastGap(3)}));
    if (window.IsOpenBehind() && window.IsOwn(0) && window.IsOwn(3)) offer(At(window, {4, window.LastGap(3)}));
  });
  return best.Get();
}

Defences FindThreeDefences(const Board& board, Cell cell, Side side) {
  Defences defences;
  ScanWindows(board, cell, Opponent(side), 3, [&](const Window& window) {
    if (!defences.empty()) return;
    if (window.HasEmptyEnds()) {
      defences = At(window, {0, 4});
    } else if (window.IsOpenAhead()) {
      defences = DefencesAhead(window);
    }
  });
  return defences;
}

}  // namespace gomoku
