#include "tools/box_levels/course.h"

#include <algorithm>

#include "tools/box_levels/designer.h"

namespace box_levels {
namespace {

// The game opens with four straight pushes, one in each direction.
Puzzle FirstLevel() {
  return Puzzle::FromRows({
      "--+++---",
      "--+.+---",
      "--+ ++++",
      "+++# #.+",
      "+. #^+++",
      "++++#+--",
      "---+.+--",
      "---+++--",
  });
}

// A run of levels. Its difficulty rises evenly to that of the next stage.
struct Stage {
  int firstLevel, difficulty, fewestBoxes, mostBoxes, fewestPushes;
};

constexpr std::array<Stage, 9> kStages{{
    {2, 10, 1, 1, 0},
    {4, 19, 2, 2, 0},
    {8, 30, 3, 3, 0},
    {11, 38, 2, 4, 0},
    {30, 56, 3, 4, 0},
    {50, 72, 3, 6, 0},
    {75, 94, 4, 6, 0},
    {95, 116, 5, 7, 35},
    {kLastLevel + 1, 180},
}};

// The lengths of these have no common factor, so that neighbouring levels differ and every combination comes up.
constexpr std::array kPlans{FloorPlan::Chambers, FloorPlan::Suite, FloorPlan::Hall, FloorPlan::Courtyard};
constexpr std::array kGoalLayouts{GoalLayout::Block, GoalLayout::Scattered, GoalLayout::Heap};
constexpr std::array kSymmetries{Symmetry::None, Symmetry::Mirror, Symmetry::None,      Symmetry::HalfTurn,
                                 Symmetry::None, Symmetry::Mirror, Symmetry::TwoMirrors};

// The fewer the boxes, the more floor the search can afford; the first levels are small all the same.
Cell PlotSize(int number, int boxes, common::Random& random) {
  const int area = std::min(30 + 2 * number, 112 - 8 * boxes) * (75 + random.Below(26)) / 100;
  const int rows = std::min(5 + random.Below(kCanvasRows - 4), std::max(5, area / 6));
  return {std::clamp(area / rows, 5, kCanvasColumns), rows};
}

Brief BriefFor(int number, int attempt, common::Random& random) {
  const auto next = std::ranges::upper_bound(kStages, number, {}, &Stage::firstLevel);
  const Stage& stage = *std::prev(next);
  const int rise = (next->difficulty - stage.difficulty) * (number - stage.firstLevel);
  const int boxes = stage.fewestBoxes + random.Below(stage.mostBoxes - stage.fewestBoxes + 1);

  // Some styles cannot be had at some difficulties, so after a few attempts quite another has its turn.
  constexpr int kAttemptsPerStyle = 4;
  constexpr int kStylesSkipped = 37;
  const int turn = number + attempt / kAttemptsPerStyle * kStylesSkipped;
  RoomStyle style{kPlans[turn % kPlans.size()], kSymmetries[turn % kSymmetries.size()],
                  kGoalLayouts[turn % kGoalLayouts.size()], PlotSize(number, boxes, random), boxes};
  if (style.symmetry != Symmetry::None) {
    // An odd number of goals needs squares that are their own images.
    style.size.column |= 1;
    if (boxes % 2 == 1 || style.symmetry == Symmetry::TwoMirrors) style.size.row |= 1;
  }
  const int floorSquares = style.size.column * style.size.row * 3 / 5;
  return {style, floorSquares, stage.difficulty + rise / (next->firstLevel - stage.firstLevel), stage.fewestPushes};
}

}  // namespace

Puzzle MakeLevel(int number) {
  if (number == 1) return FirstLevel();
  common::Random random(number);
  for (int attempt = 0;; ++attempt) {
    if (const auto puzzle = Design(BriefFor(number, attempt, random), random)) return *puzzle;
  }
}

}  // namespace box_levels
