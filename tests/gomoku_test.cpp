#include <QFile>

#include "gomoku/tests/reserved_port.h"
#include "gomoku/ui/board_grid.h"
#include "tests/support/desktop_test.h"

namespace {

using GomokuOnDesktop = support::DesktopTest;
using gomoku::Cell;
using gomoku::kViewGrid;
using support::WaitUntil;

constexpr auto kTitle = "五子棋";

// One copy of the game, seen and played through its window.
class Player {
 public:
  Player(const QStringList& environment, QPoint place)
      : m_program("hix/hix", {}, environment), m_window(m_program.AwaitWindow(kTitle)) {
    m_window.MoveTo(place);
    // The bars above the board are as high as the font makes them.
    EXPECT_TRUE(WaitUntil([this] { return FindBoard(); }));
  }

  support::Window OpenNetworkDialog() const {
    m_window.Press("alt+o g");
    return m_program.AwaitWindow("五子棋网络连接");
  }

  void Click(Cell cell) const { m_window.Click(Point(cell)); }

  // Wood is the only thing on the board that is much redder than it is blue.
  bool SeesStone(Cell cell) const {
    const QColor colour = m_window.Screenshot().pixelColor(Point(cell) + QPoint(3, 9));
    return colour.red() - colour.blue() < 40;
  }

  bool SeesMark(Cell cell) const { return m_window.Screenshot().pixelColor(Point(cell) + QPoint(15, 15)) == Qt::cyan; }

  support::Program& Program() { return m_program; }
  const support::Window& Window() const { return m_window; }

 private:
  QPoint Point(Cell cell) const { return kViewGrid.GridPoint(cell) + QPoint(0, m_boardTop); }

  bool FindBoard() {
    const QImage screen = m_window.Screenshot();
    for (m_boardTop = 0; m_boardTop < 100; ++m_boardTop) {
      const QColor colour = screen.pixelColor(400, m_boardTop);
      if (colour.red() - colour.blue() > 40) return true;
    }
    return false;
  }

  support::Program m_program;
  support::Window m_window;
  int m_boardTop = 0;
};

TEST_F(GomokuOnDesktop, TwoProgramsPlayOverTheNetworkToAFive) {
  const gomoku::ReservedPort port;
  const QStringList environment{"LANCHUAN_GOMOKU_PORT=" + port.Text(), "LANCHUAN_GOMOKU_SPARE_PORT=" + port.Text()};
  Player host(environment, {20, 40});
  Player guest(environment, {530, 40});

  const support::Window waiting = host.OpenNetworkDialog();
  waiting.Press("Return");
  const support::Window connecting = guest.OpenNetworkDialog();
  connecting.Press("Down");
  connecting.Type("localhost");
  connecting.Press("Return");
  ASSERT_TRUE(WaitUntil([&] { return !waiting.IsVisible() && !connecting.IsVisible(); }));
  ASSERT_TRUE(WaitUntil([&] { return !host.SeesStone(gomoku::kCentre) && !guest.SeesStone(gomoku::kCentre); }));

  for (int move = 0; move < 9; ++move) {
    const Player& mover = move % 2 == 0 ? host : guest;
    const Player& watcher = move % 2 == 0 ? guest : host;
    const Cell cell{4 + move / 2, 6};
    mover.Click(cell);
    ASSERT_TRUE(WaitUntil([&] { return watcher.SeesStone(gomoku::Turned(cell)); })) << "move " << move;
  }
  for (int column = 4; column < 9; ++column) {
    EXPECT_TRUE(WaitUntil([&] { return host.SeesMark({column, 6}) && guest.SeesMark(gomoku::Turned({column, 6})); }));
  }
  guest.Window().SaveScreenshot("gomoku");

  guest.Window().Press("alt+g x");
  EXPECT_EQ(guest.Program().AwaitExit(), 0);
  host.Program().AwaitWindow("错误");
}

TEST_F(GomokuOnDesktop, WithoutItsSettingsItSaysSoAndFails) {
  QFile::remove("hix/hix.cfg");
  QProcess process;
  process.setWorkingDirectory("hix");
  process.start(m_tree.Path("hix/hix"), {});
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_THAT(process.readAllStandardError().toStdString(), testing::HasSubstr("hix.cfg"));
}

}  // namespace
