#include "lines/ui/sanq_dialog.h"

#include <QFile>
#include <QLineEdit>

#include "lines/tests/boards.h"
#include "platform/palette.h"
#include "tests/support/window_test.h"

namespace lines {
namespace {

class SanqDialogTest : public testing::Test {
 protected:
  SanqDialogTest() { support::Show(m_dialog); }

  void Click(Cell cell) { QTest::mouseClick(&m_dialog, Qt::LeftButton, {}, CellRect(cell).center()); }

  support::ScratchFolder m_folder{DATA_FOLDER};
  support::DialogScript m_dialogs;
  CSanqDlg m_dialog{common::Random(1)};
  BallBoard& m_board = m_dialog.Game().Board();
};

TEST_F(SanqDialogTest, ALineMadeByMouseVanishesFromTheScreen) {
  Lay(m_board, {"", "B"});
  const QImage emptyRow = m_dialog.grab({0, 0, 549, kCellSize}).toImage();
  Lay(m_board, {"AAAA..A", "B"});
  ASSERT_NE(m_dialog.grab({0, 0, 549, kCellSize}).toImage(), emptyRow);

  Click({6, 0});
  Click({4, 0});
  ASSERT_TRUE(support::WaitUntil([&] { return m_board.CountFullBalls() == 1; }));
  EXPECT_EQ(m_dialog.grab({0, 0, 549, kCellSize}).toImage(), emptyRow);
}

TEST_F(SanqDialogTest, PaintingLeavesThePainterAsItFoundIt) {
  support::ExpectPainterKept(kWindowSize,
                             [&](QPainter& painter) { BoardPainter().Paint(painter, m_dialog.Game(), 0); });
}

TEST_F(SanqDialogTest, AsksBeforeGivingUpARunningGame) {
  Lay(m_board, {"A"});
  m_dialogs.ExpectMessage("开始游戏", "结束现在的游戏重新开始吗?", 1);
  support::ClickButton(m_dialog, "开始游戏");
  EXPECT_EQ(m_board.CountFullBalls(), 1);

  m_dialogs.ExpectMessage("开始游戏", "结束现在的游戏重新开始吗?", 0);
  QTest::keyClick(&m_dialog, Qt::Key_Return);
  EXPECT_EQ(m_board.CountFullBalls(), 3);
}

TEST_F(SanqDialogTest, GameOverRecordsTheScoreAndTheNextGameStartsUnasked) {
  LayAlmostFull(m_board);
  m_dialogs.ExpectMessage("结束", "游戏结束!");
  m_dialogs.Expect("记录积分", [](QDialog& dialog) {
    dialog.findChild<QLineEdit*>()->insert("岚");
    support::ClickButton(dialog, "记录");
  });
  Click({1, 0});
  Click({0, 0});
  ASSERT_TRUE(support::WaitUntil([&] { return m_dialogs.IsFinished(); }));
  EXPECT_TRUE(support::FileBytes("score.snq").startsWith("4\r\n\xE1\xB0\r\n0\r\n"));

  support::ClickButton(m_dialog, "开始游戏");
  EXPECT_FALSE(m_dialog.Game().IsOver());
}

TEST_F(SanqDialogTest, ShowsItsBackgroundOrPlaysOnWithoutIt) {
  constexpr QPoint kMoon{699, 146};
  EXPECT_GT(m_dialog.grab().toImage().pixelColor(kMoon).lightness(), 200);
  QFile::resize("sanq.bg", 1000);
  EXPECT_EQ(CSanqDlg(common::Random(1)).grab().toImage().pixelColor(kMoon), platform::kInk);
}

}  // namespace
}  // namespace lines
