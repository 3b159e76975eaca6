#include "hall/ui/table_layout.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

TEST(TableLayoutTest, AClickMeansTheChairThatIsDrawnThere) {
  // Left, top, right and bottom at the square table; the round one's seats in their order.
  const std::vector<QPoint> square{{20, 60}, {80, 20}, {140, 60}, {80, 120}};
  const std::vector<QPoint> round{{20, 60}, {50, 110}, {110, 110}, {150, 50}, {100, 20}, {60, 10}};
  for (const auto& [seats, expected] :
       std::vector<std::pair<int, std::string>>{{2, "1-0-"}, {3, "210-"}, {4, "2103"}, {5, "01234-"}, {6, "012345"}}) {
    std::string hit;
    for (const QPoint point : seats <= 4 ? square : round) {
      const std::optional<int> seat = SeatAt(seats, point);
      hit += seat ? std::to_string(*seat) : "-";
      if (!seat) continue;
      EXPECT_TRUE(std::ranges::find(ChairsOf(seats), *seat, &Chair::seat)->figure.contains(point)) << seats << hit;
    }
    EXPECT_EQ(hit, expected);
    EXPECT_EQ(ChairsOf(seats).size(), seats);
  }
}

TEST(TableLayoutTest, ScrollingReachesTheLastTableAndNothingBeyondIt) {
  const QSize fiveByFour(1030, 730);
  EXPECT_EQ(GridMetrics(fiveByFour, 3, 0).LastScrollPosition(), 0);
  EXPECT_EQ(GridMetrics(fiveByFour, 52, 0).LastScrollPosition(), 9);
  EXPECT_EQ(GridMetrics({1030, 200}, 52, 0).LastScrollPosition(), 10);

  const GridMetrics grid(fiveByFour, 52, 9);
  EXPECT_EQ(grid.CornerOf(51), QPoint(229, 203));
  EXPECT_EQ(grid.HitTestSeat({229 + 140, 203 + 60}, 2), (Place{51, 0}));
  EXPECT_EQ(grid.HitTestSeat({229 + 140 + 206, 203 + 60}, 2), std::nullopt);
}

}  // namespace
}  // namespace hall
