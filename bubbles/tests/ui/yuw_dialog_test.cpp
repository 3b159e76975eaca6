#include "bubbles/ui/yuw_dialog.h"

#include <QPushButton>

#include "bubbles/tests/fields.h"
#include "tests/support/window_test.h"

namespace bubbles {
namespace {

class YuwDialogTest : public testing::Test {
 protected:
  YuwDialogTest() {
    support::Show(m_dialog);
    m_beforeFirstGame = m_dialog.grab().toImage();
    support::ClickButton(m_dialog, "开始游戏");
  }

  QImage Shown(const QRect& area) { return m_dialog.grab(area).toImage(); }

  support::ScratchFolder m_folder{DATA_FOLDER};
  support::DialogScript m_dialogs;
  CYuwDlg m_dialog{common::Random(1)};
  BubbleGame& m_game = m_dialog.Game();
  const BubbleField& m_field = m_game.Field();
  QImage m_beforeFirstGame;
};

TEST_F(YuwDialogTest, TheKeysReachTheGameWhicheverButtonHasTheFocus) {
  const auto buttons = m_dialog.findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 2);
  for (QPushButton* button : buttons) {
    for (const Qt::Key shoot : {Qt::Key_Space, Qt::Key_Up}) {
      m_game.Start();
      button->setFocus();
      for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, shoot}) QTest::keyClick(button, key);
      EXPECT_EQ(m_field.Angle(), -3);
      EXPECT_TRUE(m_field.IsFlying());
    }
  }
}

TEST_F(YuwDialogTest, PoppedAndFallenBubblesLeaveTheScreen) {
  constexpr QRect kArea{100, 17, 300, 150};
  Lay(m_game, {"o...XX", "...o"});
  ASSERT_NE(Shown(kArea), m_beforeFirstGame.copy(kArea));
  QTest::keyClick(&m_dialog, Qt::Key_Space);
  ASSERT_TRUE(support::WaitUntil([&] { return m_field.Score() == 20 && !m_field.IsAnimating(); }));
  EXPECT_EQ(Shown(kArea), m_beforeFirstGame.copy(kArea));
}

TEST_F(YuwDialogTest, AClearedFieldLeadsToTheNextLevelAndStartingAgainAsksFirst) {
  Lay(m_game, {"....XX"});
  m_dialogs.Expect("过关", [this](QDialog& box) {
    EXPECT_EQ(box.property("text").toString(), QString("过关了！奖励%1分。").arg(720 - 3 * m_game.Seconds()));
    box.accept();
  });
  QTest::keyClick(&m_dialog, Qt::Key_Up);
  ASSERT_TRUE(support::WaitUntil([&] { return m_field.Level() == 1; }));

  for (const int no : {1, 0}) {
    m_dialogs.ExpectMessage("开始游戏", "结束现在的游戏重新开始吗?", no);
    support::ClickButton(m_dialog, "开始游戏");
    EXPECT_EQ(m_field.Level(), no ? 1 : 0);
  }
}

TEST_F(YuwDialogTest, PaintingLeavesThePainterAsItFoundIt) {
  Lay(m_game, {"o...XX", "...o"});
  ShootAndLand(m_game);
  ASSERT_TRUE(m_field.IsAnimating());
  support::ExpectPainterKept(kWindowSize, [&](QPainter& painter) { FieldPainter().Paint(painter, m_game); });
}

TEST_F(YuwDialogTest, AGameLostBehindTheHighScoresIsRecordedOnce) {
  Lay(m_game, {"o...XX"});
  ShootAndLand(m_game);
  for (int second = 1; second < 11 * 20; ++second) m_game.TickSecond();

  m_dialogs.Expect("排行榜", [this](QDialog& table) {
    EXPECT_TRUE(support::WaitUntil([&] { return m_dialogs.IsFinished(); }));
    table.accept();
  });
  m_dialogs.ExpectMessage("结束", "游戏结束!");
  m_dialogs.Expect("记录积分", [](QDialog& dialog) { support::ClickButton(dialog, "记录"); });
  support::ClickButton(m_dialog, "查看得分排行榜");
  EXPECT_TRUE(support::FileBytes("score.yuw").startsWith("10\r\n\r\n0\r\n"));
}

}  // namespace
}  // namespace bubbles
