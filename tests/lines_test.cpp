#include <QPoint>
#include <algorithm>
#include <vector>

#include "tests/support/desktop_test.h"

namespace {

using LinesOnDesktop = support::DesktopTest;

constexpr int kCellSize = 61;
constexpr QPoint kMiddle{274, 274};

// The centres of the cells that hold a full ball, or of those that do not. A ball covers a spot that a preview does not
// reach, and the board's wood is a pale tan there.
std::vector<QPoint> Cells(const QImage& screen, bool withBall) {
  std::vector<QPoint> cells;
  for (int i = 0; i < 81; ++i) {
    const QPoint centre(i % 9 * kCellSize + 30, i / 9 * kCellSize + 30);
    const QColor spot = screen.pixelColor(centre + QPoint(20, 0));
    const bool isWood = spot.red() > 195 && spot.green() > 170 && spot.blue() > 120 && spot.red() - spot.blue() > 40;
    if (isWood != withBall) cells.push_back(centre);
  }
  return cells;
}

TEST_F(LinesOnDesktop, AMoveByMouseGrowsThePreviews) {
  support::Program program("sanq/sanq");
  const support::Window window = program.AwaitWindow("彩石行");
  ASSERT_TRUE(support::WaitUntil([&] { return Cells(window.Screenshot(), true).size() == 3; }));

  // Three balls can wall in neither the innermost of them nor a cell in the middle of the board.
  const QImage before = window.Screenshot();
  const QPoint ball =
      std::ranges::min(Cells(before, true), {}, [](QPoint cell) { return (cell - kMiddle).manhattanLength(); });
  const QPoint target = Cells(before, false)[39];
  window.Click(ball);
  window.Click(target);

  // Two grow if the ball landed on a preview.
  EXPECT_TRUE(support::WaitUntil([&] { return Cells(window.Screenshot(), true).size() >= 5; }));
  EXPECT_THAT(Cells(window.Screenshot(), true), testing::Contains(target));
  EXPECT_THAT(Cells(window.Screenshot(), false), testing::Contains(ball));
  window.SaveScreenshot("lines");
}

}  // namespace
