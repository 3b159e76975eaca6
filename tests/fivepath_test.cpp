#include <QPoint>

#include "tests/support/desktop_test.h"

namespace {

using FivePathOnDesktop = support::DesktopTest;
using support::WaitUntil;

constexpr int kStep = 100;

QPoint Point(int windowHeight, int column, int row) {
  const int menuHeight = windowHeight - 6 * kStep;
  return {(column + 1) * kStep, menuHeight + (row + 1) * kStep};
}

// Five rows with R, G or Y for a piece of that colour, seen just left of its number.
QString ReadBoard(const support::Window& window) {
  const QImage screen = window.Screenshot();
  QString board;
  for (int i = 0; i < 25; ++i) {
    const QColor spot = screen.pixelColor(Point(screen.height(), i % 5, i / 5) + QPoint(-22, 12));
    board += spot == Qt::red ? 'R' : spot == Qt::green ? 'G' : spot == Qt::yellow ? 'Y' : '.';
    if (i % 5 == 4) board += ' ';
  }
  return board.trimmed();
}

TEST_F(FivePathOnDesktop, AStepByMouseIsAnsweredAndTheHelpOpens) {
  support::Program program("ostra/nuvo");
  const support::Window window = program.AwaitWindow("走阵戏");
  const int height = window.Geometry().height();
  ASSERT_TRUE(WaitUntil([&] { return ReadBoard(window) == "GG.GG ..G.. ..... ..... RRRRR"; }));

  window.Click(Point(height, 1, 4));
  ASSERT_TRUE(WaitUntil([&] { return ReadBoard(window).endsWith("RYRRR"); }));
  window.Click(Point(height, 1, 3));
  EXPECT_TRUE(WaitUntil([&] { return !ReadBoard(window).startsWith("GG.GG ..G.."); }));
  EXPECT_TRUE(ReadBoard(window).endsWith(".R... R.RRR"));
  EXPECT_EQ(ReadBoard(window).count('G'), 5);
  window.SaveScreenshot("fivepath");

  window.Press("alt+h i");
  program.AwaitWindow("走阵戏说明书");
  window.Press("alt+g x");
  EXPECT_EQ(program.AwaitExit(), 0);
}

}  // namespace
