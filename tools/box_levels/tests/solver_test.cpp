#include "tools/box_levels/solver.h"

#include <gmock/gmock.h>

namespace box_levels {
namespace {

TEST(Solver, FindsTheFewestPushesAndThenTheFewestSpells) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::optional<Effort> effort;
  };
  const Case cases[] = {
      {"a straight haul", {"+++++++", "+^#  .+", "+++++++"}, Effort{3, 1}},
      {"a box in a corner", {"+++++", "+#^.+", "+++++"}, std::nullopt},
      {"the man on the wrong side", {"++++++", "+ #^.+", "++++++"}, std::nullopt},
      {"two boxes in a row", {"+++++++", "+^##..+", "+++++++"}, std::nullopt},
      {"each box in one go", {"+++++++", "+^#  .+", "+ #  .+", "+++++++"}, Effort{6, 2}},
      {"no room to get behind the box", {"+++++++", "+.^#  +", "++++  +", "+++++++"}, std::nullopt},
      {"two pushes away from the goal, to get behind the box",
       {"++++++++", "+.^#   +", "++++   +", "++++++++"},
       Effort{6, 1}},
  };
  for (const auto& [what, rows, effort] : cases) {
    const std::optional<Solution> solution = Solve(Puzzle::FromRows(rows));
    EXPECT_EQ(solution ? std::optional(solution->effort) : std::nullopt, effort) << what;
  }
}

TEST(Solver, SpellsOutWalksAndPushes) {
  EXPECT_EQ(Solve(Puzzle::FromRows({"+++++", "+  ^+", "+#+++", "+.+--", "+++--"})).value().moves, "llD");
}

}  // namespace
}  // namespace box_levels
