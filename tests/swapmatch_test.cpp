#include <QPoint>
#include <vector>

#include "tests/support/desktop_test.h"

namespace {

using SwapMatchOnDesktop = support::DesktopTest;

constexpr QPoint kStartButton{607, 515};
constexpr QPoint kHintButton{610, 47};
constexpr QRect kScoreLine{570, 10, 190, 20};

// The centres of the cells with a blue frame. Frames of neighbours touch, so it takes two opposite sides to tell.
std::vector<QPoint> HintedCells(const QImage& screen) {
  std::vector<QPoint> cells;
  for (int i = 0; i < 64; ++i) {
    const QPoint centre(60 + i % 8 * 61, 60 + i / 8 * 61);
    const auto isBlue = [&](int down) { return screen.pixelColor(centre + QPoint(0, down)) == Qt::blue; };
    if (isBlue(-29) && isBlue(29)) cells.push_back(centre);
  }
  return cells;
}

TEST_F(SwapMatchOnDesktop, DraggingAHintedGemScores) {
  support::Program program("qeb/qeb");
  const support::Window window = program.AwaitWindow("宝石换");
  window.Click(kStartButton);

  // The button does nothing until the gems have dropped in.
  std::vector<QPoint> hint;
  ASSERT_TRUE(support::WaitUntil([&] {
    window.Click(kHintButton);
    hint = HintedCells(window.Screenshot());
    return hint.size() == 2;
  }));
  window.SaveScreenshot("swapmatch");

  const QImage noScore = window.Screenshot().copy(kScoreLine);
  window.Drag(hint[0], hint[1]);
  EXPECT_TRUE(support::WaitUntil([&] { return window.Screenshot().copy(kScoreLine) != noScore; }));
  EXPECT_TRUE(HintedCells(window.Screenshot()).empty());
}

}  // namespace
