#include <QPoint>

#include "platform/slot_file.h"
#include "tests/support/desktop_test.h"
#include "tests/support/sound_recorder.h"

namespace {

using ChessOnDesktop = support::DesktopTest;
using support::WaitUntil;

constexpr int kBoardHeight = 515;

// The middle of a point such as "h2": columns are a to i from the left, rows 0 to 9 from the bottom.
QPoint Centre(int windowHeight, QStringView point) {
  const int menuHeight = windowHeight - kBoardHeight;
  return {31 + 50 * (point[0].unicode() - 'a'), menuHeight + 31 + 50 * ('9' - point[1].unicode())};
}

void ClickPoints(const support::Window& window, const QString& points) {
  const int height = window.Geometry().height();
  for (const QString& point : points.split(' ')) window.Click(Centre(height, point));
}

// Where the last move ended, by the corner of its frame; empty before the first move.
QString MarkedPoint(const support::Window& window) {
  const QImage screen = window.Screenshot();
  for (int i = 0; i < 90; ++i) {
    QString point = QChar('a' + i % 9) + QString::number(i / 9);
    if (screen.pixelColor(Centre(screen.height(), point) + QPoint(21, 21)) == Qt::magenta) return point;
  }
  return {};
}

TEST_F(ChessOnDesktop, TheMoveShowsWhileTheComputerThinksAndClicksMeanwhileAreLost) {
  ASSERT_TRUE(platform::SlotFile("lemw/chess.cfg").Write(0, {1}));  // Thinks for more than a second.
  support::Program program("lemw/chess");
  const support::Window window = program.AwaitWindow("青石棋局");

  ClickPoints(window, "h2 e2 a0");
  ASSERT_TRUE(WaitUntil([&] { return MarkedPoint(window) == "e2"; }));
  ASSERT_TRUE(WaitUntil([&] { return MarkedPoint(window) != "e2"; }));
  window.SaveScreenshot("xiangqi");

  // Had the rook been selected, it would move first.
  ClickPoints(window, "a1 i0 i1");
  EXPECT_TRUE(WaitUntil([&] { return MarkedPoint(window) == "i1"; }));
}

TEST_F(ChessOnDesktop, TwoPlayersPlayToMateWithMusicAndEscapeEndsTheProgram) {
  const support::SoundRecorder sound;
  support::Program program("lemw/chess");
  const support::Window window = program.AwaitWindow("青石棋局");
  const auto confirm = [&](const QString& caption) {
    const support::Window box = program.AwaitWindow(caption);
    box.Press("Return");
    EXPECT_TRUE(WaitUntil([&] { return !box.IsVisible(); }));
  };

  window.Press("alt+g e");
  confirm("^结束$");
  window.Press("alt+s m alt+g n");
  ClickPoints(window, "h2 e2 a9 a8 e2 e6 a8 a9 b2 b4 a9 a8 b4 e4");
  confirm("本局结束");
  EXPECT_TRUE(WaitUntil([&] { return MarkedPoint(window) == "e4"; }));
  EXPECT_TRUE(WaitUntil([&] { return sound.Peak() > 0.01; }));

  window.Press("Return");
  EXPECT_TRUE(WaitUntil([&] { return MarkedPoint(window).isEmpty(); }));
  window.Press("shift+F10 a");
  confirm("关于青石棋局");
  window.Press("Escape");
  EXPECT_EQ(program.AwaitExit(), 0);
}

}  // namespace
