#include <QPoint>
#include <vector>

#include "tests/support/desktop_test.h"

namespace {

using TileMatchOnDesktop = support::DesktopTest;

constexpr int kViewHeight = 570;

// The centres of the easy board's tiles whose colour, near the edge where no picture is, passes the test.
std::vector<QPoint> Tiles(const support::Window& window, bool (*test)(const QColor&)) {
  const QImage screen = window.Screenshot();
  std::vector<QPoint> tiles;
  for (int i = 0; i < 12 * 7; ++i) {
    const QPoint centre(170 + i % 12 * 40, screen.height() - kViewHeight + 140 + i / 12 * 50);
    if (test(screen.pixelColor(centre + QPoint(0, 21)))) tiles.push_back(centre);
  }
  return tiles;
}

bool IsGone(const QColor& colour) { return colour == Qt::black; }
bool IsHinted(const QColor& colour) { return colour.red() < 120 && colour.green() > 190 && colour.blue() > 190; }

TEST_F(TileMatchOnDesktop, TheHintedPairGoesByMouseAndEscapeEndsTheProgram) {
  support::Program program("vobtr/vobtr");
  const support::Window window = program.AwaitWindow("配对园");
  const int menuHeight = window.Geometry().height() - kViewHeight;
  window.Click({297, menuHeight + 195});
  ASSERT_TRUE(support::WaitUntil([&] { return IsGone(window.Screenshot().pixelColor(20, 300)); }));
  window.Press("F5");
  ASSERT_TRUE(support::WaitUntil([&] { return Tiles(window, IsHinted).size() == 2; }));

  // The first click takes the hint off the other tile as well.
  const std::vector<QPoint> pair = Tiles(window, IsHinted);
  window.Click(pair[0]);
  EXPECT_TRUE(support::WaitUntil([&] { return Tiles(window, IsHinted).empty(); }));
  window.Click(pair[1]);
  EXPECT_TRUE(support::WaitUntil([&] { return Tiles(window, IsGone) == pair; }));
  window.SaveScreenshot("tilematch");

  window.Press("alt+a p");
  const support::Window help = program.AwaitWindow("配对园 游戏说明");
  help.Press("Escape");
  ASSERT_TRUE(support::WaitUntil([&] { return !help.IsVisible(); }));
  window.Press("Escape");
  EXPECT_EQ(program.AwaitExit(), 0);
}

}  // namespace
