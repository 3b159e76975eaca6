#include "swapmatch/ui/qeb_dialog.h"

#include <QFile>

#include "swapmatch/tests/play.h"
#include "tests/support/window_test.h"

namespace swapmatch {
namespace {

class QebDialogTest : public testing::Test {
 protected:
  QebDialogTest() {
    support::Show(m_dialog);
    support::ClickButton(m_dialog, "开始游戏");
  }

  void Lay(const std::vector<std::string_view>& rows) {
    m_game.Board().StartDropIn(Drawn(rows));
    Settle(m_game);
  }

  void SkipToLevel(int number) {
    while (m_game.LevelNumber() < number) m_game.NextLevel();
  }

  void ExpectNameDialog() {
    m_dialogs.Expect("记录积分", [](QDialog& dialog) { support::ClickButton(dialog, "记录"); });
  }

  [[nodiscard]] bool AwaitDialogs() {
    return support::WaitUntil([&] { return m_dialogs.IsFinished(); });
  }

  QImage Shown(const QRect& area) { return m_dialog.grab(area).toImage(); }
  QRect RectOf(Cell cell) const { return CellRect(m_game.Board().Grid(), cell); }

  support::ScratchFolder m_folder{DATA_FOLDER};
  support::DialogScript m_dialogs;
  CQebDlg m_dialog{common::Random(1)};
  GemGame& m_game = m_dialog.Game();
};

TEST_F(QebDialogTest, TheMouseSelectsDeselectsAndSwaps) {
  Lay({".6", "6", "6"});
  const QImage unselected = Shown(RectOf({0, 0}));
  QTest::mouseClick(&m_dialog, Qt::LeftButton, {}, {5, 5});  // The margin belongs to the first cell.
  EXPECT_EQ(Shown(RectOf({0, 0})).pixelColor(30, 1), QColor(0, 255, 0));
  QTest::mouseClick(&m_dialog, Qt::RightButton, {}, {60, 60});
  EXPECT_EQ(Shown(RectOf({0, 0})), unselected);

  QTest::mouseClick(&m_dialog, Qt::LeftButton, {}, {90, 90});
  QTest::mouseClick(&m_dialog, Qt::LeftButton, {}, {91, 90});
  EXPECT_TRUE(support::WaitUntil([&] { return m_game.Board().Score() >= 3; }));
}

TEST_F(QebDialogTest, PaintingLeavesThePainterAsItFoundIt) {
  Lay({"66.6"});
  m_game.TakeHint();
  m_game.Press({5, 5});
  support::ExpectPainterKept(kWindowSize, [&](QPainter& painter) { ScenePainter().DrawScene(painter, m_game); });
}

TEST_F(QebDialogTest, AShrinkingGemShowsOnlyItsOwnRightHandPart) {
  Lay({"66.6"});
  const QRect cell = RectOf({0, 0});
  const QImage whole = Shown(cell);
  Drag(m_game, {{2, 0}, {3, 0}});
  while (m_game.TickAnimation() != GemGame::Event::MatchRemoved) continue;
  EXPECT_EQ(Shown(cell), whole);

  m_game.TickAnimation();
  m_game.TickAnimation();
  EXPECT_EQ(Shown(cell).pixel(30 - 23, 30), whole.pixel(30, 30));
  EXPECT_LT(Shown(cell).pixelColor(40, 30).lightness(), 100);
}

TEST_F(QebDialogTest, TheLargeBoardIsTiledWithTheFirstCellOfTheSmallOne) {
  const QImage tile = Shown({30, 30, 61, 61});  // The gems are still above the window.
  EXPECT_EQ(Shown({457, 457, 61, 61}), tile);
  SkipToLevel(5);
  EXPECT_EQ(Shown({0, 0, 61, 61}), tile);
  EXPECT_EQ(Shown({488, 488, 61, 61}), tile);

  QFile::remove("qeb.bg");
  EXPECT_EQ(CQebDlg(common::Random(1)).grab().toImage().pixelColor(300, 300), Qt::black);
}

TEST_F(QebDialogTest, AsksBeforeGivingUpARunningGame) {
  SkipToLevel(2);
  for (const int level : {2, 1}) {
    m_dialogs.ExpectMessage("开始游戏", "结束现在的游戏重新开始吗?", level == 2 ? 1 : 0);
    support::ClickButton(m_dialog, "开始游戏");
    EXPECT_EQ(m_game.LevelNumber(), level);
  }
}

TEST_F(QebDialogTest, AnnouncesTheBonusesAndRecordsTheFinalScore) {
  SkipToLevel(7);
  PlayToLastRemoval(m_game);
  m_dialogs.Expect("过关", [this](QDialog& box) {
    EXPECT_EQ(box.property("text").toString(), QString("奖励%1分!请继续下一关.").arg(240 - m_game.Elapsed()));
    box.accept();
  });
  ASSERT_TRUE(AwaitDialogs());
  ASSERT_EQ(m_game.LevelNumber(), 8);

  PlayToLastRemoval(m_game);
  m_dialogs.Expect("全部过关", [this](QDialog& box) {
    EXPECT_TRUE(box.property("text").toString().endsWith(QString("奖励%1分。").arg(1600 - m_game.Elapsed())));
    box.accept();
  });
  ExpectNameDialog();
  ASSERT_TRUE(AwaitDialogs());
  EXPECT_TRUE(support::FileBytes("score.qeb").startsWith(QByteArray::number(m_game.Board().Score()) + "\r\n\r\n0\r\n"));
}

TEST_F(QebDialogTest, SaysWhyAGameWasLost) {
  while (m_game.Elapsed() < 119) m_game.TickSecond();
  m_dialogs.ExpectMessage("游戏结束", "时间到!");
  ExpectNameDialog();
  ASSERT_TRUE(AwaitDialogs());

  support::ClickButton(m_dialog, "开始游戏");
  Lay({});
  m_game.Board().StartDropIn(Drawn({}));
  m_dialogs.ExpectMessage("游戏结束", "没有可移动的图!");
  ExpectNameDialog();
  EXPECT_TRUE(AwaitDialogs());
}

}  // namespace
}  // namespace swapmatch
