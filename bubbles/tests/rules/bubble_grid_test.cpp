#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bubbles/tests/fields.h"

namespace bubbles {
namespace {

TEST(Honeycomb, NeighboursAreTheCellsThatTouch) {
  for (const Cell one : AllCells()) {
    for (const Cell other : AllCells()) {
      const Point a = CentreOf(one, 0);
      const Point b = CentreOf(other, 0);
      const bool touch = one != other && std::hypot(a.x - b.x, a.y - b.y) < 42;
      ASSERT_EQ(std::ranges::count(Neighbours(one), other), touch ? 1 : 0);
    }
  }
}

TEST(Flight, EveryShotReachesTheTopBetweenTheWalls) {
  for (int angle = -72; angle <= 72; angle += 3) {
    Flight flight = Flight::FromLauncher(angle);
    int bounces = 0;
    while (flight.y >= 37) {
      const double dx = flight.dx;
      flight.Step();
      bounces += dx != flight.dx;
      ASSERT_TRUE(flight.DrawnPosition().x >= 34 && flight.DrawnPosition().x <= 486);
    }
    const double sideways = 486 * std::abs(std::tan(angle * std::numbers::pi / 180));
    EXPECT_NEAR(bounces, sideways / 452, 0.6) << angle;
  }
}

TEST(BubbleGrid, ABubbleComesToRestInAFreeCellOfTheField) {
  struct Case {
    const char* what;
    std::vector<std::string_view> rows;
    double x, y;
    std::optional<Cell> cell;
  };
  const std::vector<Case> cases{
      {"still flying", {".1"}, 75, 77, std::nullopt},
      {"ceiling, end of the first column", {}, 54.9, 30, Cell{0, 0}},
      {"ceiling, second column", {}, 55, 30, Cell{1, 0}},
      {"ceiling, inside the wall", {}, 505, 30, Cell{11, 0}},
      {"ceiling, taken", {".1"}, 80, 30, Cell{0, 0}},
      {"ceiling, left taken too", {"11"}, 70, 30, Cell{2, 0}},
      {"below left", {".1"}, 74, 70, Cell{0, 1}},
      {"below right", {".1"}, 75, 70, Cell{1, 1}},
      {"far to the left", {".1"}, 54, 65, Cell{0, 0}},
      {"far to the right", {".1"}, 96, 65, Cell{2, 0}},
      {"beside, as below is taken", {".1", "1"}, 74, 70, Cell{0, 0}},
      {"the other side, as both are taken", {"11", "1"}, 74, 70, Cell{1, 1}},
      {"under a shifted row", {"", "1"}, 50, 105, Cell{0, 2}},
      {"left wall", {"1"}, 30, 70, Cell{0, 1}},
      {"right wall", {"...........1"}, 490, 70, Cell{10, 1}},
      {"end of a shifted row", {"", "..........1"}, 490, 95, Cell{11, 2}},
      // From here on the first choice is taken or outside the field.
      {"all around is taken", {"111", "11"}, 74, 70, Cell{1, 2}},
      {"wedged at the left wall", {"11", "1"}, 34, 75, Cell{0, 2}},
      {"wedged at the right wall", {"..........11", "..........1"}, 486, 75, Cell{11, 2}},
      {"ceiling, right corner taken", {"..........11"}, 486, 30, Cell{10, 1}},
      {"buried by the field", {"1111", "1111", "1111"}, 34, 36, Cell{0, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(Drawn(c.rows).SnapCell({c.x, c.y}, 0), c.cell) << c.what;
}

}  // namespace
}  // namespace bubbles
