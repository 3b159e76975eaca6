#include <QPoint>
#include <QThread>

#include "tests/support/desktop_test.h"

namespace {

using BubblesOnDesktop = support::DesktopTest;

constexpr QPoint kStartButton{580, 502};
constexpr QRect kScoreLine{550, 20, 200, 24};

TEST_F(BubblesOnDesktop, ShootingByKeyboardScores) {
  support::Program program("yuw/yuw");
  const support::Window window = program.AwaitWindow("彩球阵");

  // The click leaves the focus on the button. Once the ceiling shows, the window has been painted.
  window.Click(kStartButton);
  ASSERT_TRUE(support::WaitUntil([&] {
    const QColor rail = window.Screenshot().pixelColor(150, 10);
    return rail.red() > rail.blue() + 40;
  }));
  const QImage noScore = window.Screenshot().copy(kScoreLine);

  // Shots spread to and fro over the field are bound to complete a group long before they fill it.
  int shot = 2;
  EXPECT_TRUE(support::WaitUntil([&] {
    window.Press(++shot / 7 % 2 == 0 ? "Left Left Left space" : "Right Right Right Up");
    QThread::msleep(300);  // Keys are ignored while the bubble flies.
    return window.Screenshot().copy(kScoreLine) != noScore;
  }));
  window.SaveScreenshot("bubbles");
}

}  // namespace
