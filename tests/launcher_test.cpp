#include "tests/support/desktop_test.h"

namespace {

using LauncherOnDesktop = support::DesktopTest;

constexpr QPoint kCaption{300, 14};
constexpr QPoint kCloseButton{770, 13};
constexpr QPoint kLinesButton{698, 403};

TEST_F(LauncherOnDesktop, IsDraggedByItsCaptionAndLeavesTheChosenGameRunning) {
  support::Program program("mopt");
  const support::Window launcher = program.AwaitWindow("岚川益智游戏");
  launcher.Activate();
  const QRect before = launcher.Geometry();
  const QPoint offset(-120, 35);
  launcher.Drag(kCaption, kCaption + offset);
  EXPECT_TRUE(support::WaitUntil([&] { return launcher.Geometry() == before.translated(offset); }));
  launcher.SaveScreenshot("launcher");

  launcher.Click(kLinesButton);
  EXPECT_EQ(program.AwaitExit(), 0);
  const support::Window game = support::Window::Await("彩石行");
  game.Press("Escape");
  EXPECT_TRUE(support::WaitUntil([&] { return !game.IsVisible(); }));
}

TEST_F(LauncherOnDesktop, TheThemesCloseButtonEndsIt) {
  support::Program program("mopt");
  program.AwaitWindow("岚川益智游戏").Click(kCloseButton);
  EXPECT_EQ(program.AwaitExit(), 0);
}

}  // namespace
