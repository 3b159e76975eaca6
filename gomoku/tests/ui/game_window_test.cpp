#include <QCheckBox>
#include <QFileDialog>
#include <QListWidget>

#include "gomoku/tests/ui/window_fixture.h"

namespace gomoku {
namespace {

using support::FileBytes;

class GameWindowTest : public WindowFixture {
 protected:
  void StartTwoPlayers() {
    Command("双人对弈(&T)");
    Command("开始");
  }

  void ExpectFileDialog(const QString& title, const QString& name) {
    m_dialogs.Expect(title, [name](QDialog& dialog) {
      dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
      dialog.accept();
    });
  }
};

TEST_F(GameWindowTest, TheComputerAnswersAClickAndDropsTheOneQueuedBehindIt) {
  EXPECT_EQ(Status(), "人机对弈 电脑执黑 业余高级");
  Click(kCentre);
  QTest::mouseClick(&m_view, Qt::LeftButton, {}, kViewGrid.GridPoint({0, 0}));
  PointAt({5, 5});
  QTest::mouseClick(&m_view, Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(m_game.moveCount, 1);

  Click({0, 0});
  EXPECT_EQ(m_game.moveCount, 3);
  PointAt(kViewGrid.GridPoint({0, 1}));
  QTest::mouseClick(&m_view, Qt::LeftButton, {}, kViewGrid.GridPoint({0, 1}));
  EXPECT_EQ(m_game.moveCount, 3);
  Click({0, 1});
  EXPECT_EQ(m_game.moveCount, 5);

  QTest::keyClick(&m_view, Qt::Key_F9);
  EXPECT_EQ(m_game.moveCount, 3);
  for (const int answer : {1, 0}) {
    m_dialogs.ExpectMessage("开始新游戏", "结束现在游戏重新开始吗?", answer);
    support::Show(m_window);
    QTest::keyClick(&m_view, Qt::Key_F2);
    EXPECT_EQ(m_game.moveCount, answer == 0 ? 0 : 3);
  }
  EXPECT_EQ(Status(), "人机对弈 电脑执白 业余高级");
}

TEST_F(GameWindowTest, KeysMoveTheCursorAsFarAsTheEdge) {
  StartTwoPlayers();
  QTest::keyClicks(&m_view, "44444444482 ");
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_6, Qt::Key_Down, Qt::Key_Return, Qt::Key_Up, Qt::Key_F5}) {
    QTest::keyClick(&m_view, key);
  }
  EXPECT_EQ(m_game.CellOfMove(1), (Cell{0, 7}));
  EXPECT_EQ(m_game.CellOfMove(2), (Cell{2, 8}));
  EXPECT_EQ(m_game.currentMove, (Cell{2, 8}));
}

TEST_F(GameWindowTest, KeysMoveTheCursorAgainOnceTheMenuBarIsLeft) {
  const QKeyCombination help = Qt::ALT | Qt::Key_H;
  const QKeyCombination escape = Qt::Key_Escape;
  m_dialogs.Expect("关于五子棋", &QDialog::accept);
  for (const std::vector<QKeyCombination>& keys : {
           std::vector{help, escape, help, QKeyCombination(Qt::Key_A)},
           std::vector{help, escape, help, escape, escape},
       }) {
    Click(kCentre);  // On the computer's stone, so that it only takes the focus.
    for (const QKeyCombination key : keys) support::Type(m_window, key);
    m_window.activateWindow();  // As the desktop does when a dialog closes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    const Cell before = m_game.currentMove;
    support::Type(m_window, Qt::Key_Left);
    EXPECT_EQ(m_game.currentMove, before + common::kLeft) << keys.size() << " keys";
  }
}

TEST_F(GameWindowTest, AFoulIsNamedAndMarkedUntilItIsTakenBack) {
  StartTwoPlayers();
  Command("双人对弈有禁手(&H)");
  EXPECT_EQ(Status(), "双人对弈 有禁手规则");
  m_dialogs.ExpectMessage("结束", "“三、三”禁手!黑棋输了。");
  for (const Cell cell : kBlackDoubleThree) Click(cell);
  for (const QPoint frame : {QPoint(15, 15), {14, -5}, {-16, 5}, {-5, -14}})
    EXPECT_EQ(ColourAt(kCentre, frame), Qt::cyan);
  for (const QPoint open : {QPoint(15, 0), {0, -15}, {-14, 5}}) EXPECT_NE(ColourAt(kCentre, open), Qt::cyan);
  Command("悔棋");
  EXPECT_NE(ColourAt(kCentre, {15, 15}), Qt::cyan);
}

TEST_F(GameWindowTest, StonesSitExactlyOnThePicturesGrid) {
  StartTwoPlayers();
  const QImage empty = m_view.grab().toImage();
  for (const Cell cell : {Cell{1, 1}, {13, 13}}) {
    const auto lightness = [&](int x, int y) {
      return empty.pixelColor(kViewGrid.GridPoint(cell) + QPoint(x, y)).value();
    };
    for (const int beside : {-1, 1}) {
      EXPECT_LT(lightness(0, 8) + 60, lightness(beside, 8));
      EXPECT_LT(lightness(8, 0) + 60, lightness(8, beside));
    }
  }
  Click({1, 1});
  for (const QPoint rim : {QPoint(-12, 1), {12, 1}, {1, -12}, {1, 12}}) EXPECT_LT(ColourAt({1, 1}, rim).red(), 50);
  EXPECT_GT(ColourAt({1, 1}, {-13, 1}).red(), 100);
}

TEST_F(GameWindowTest, ABookMoveBlinksRed) {
  Command("专业中级(&Z)");
  m_dialogs.Expect("选择职业开局", [](QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>();
    EXPECT_FALSE(list->isEnabled());
    dialog.findChild<QCheckBox*>()->click();
    list->setCurrentRow(15);
    support::ClickButton(dialog, "确认");
  });
  Command("专业级开局(&D)...");
  Command("开始");
  EXPECT_EQ(Status(), "人机对弈 电脑执白 专业中级 花月局");
  ASSERT_EQ(m_game.moveCount, 4);
  for (const bool lit : {true, false, true}) {
    EXPECT_TRUE(support::WaitUntil([&] { return (ColourAt(m_game.LastStone(), {7, 0}) == Qt::red) == lit; }));
  }
}

TEST_F(GameWindowTest, EverySettingGoesIntoItsSlot) {
  for (const char* item : {"专业初级(&S)", "电脑执白(&W)", "音乐(&U)", "网上对弈有禁手(&J)"}) Command(item);
  EXPECT_TRUE(Action("专业初级(&S)").isChecked());
  EXPECT_FALSE(Action("业余高级(&E)").isChecked());
  EXPECT_EQ(ColourAt(kCentre, {}), Qt::white);  // Its number, 1.

  for (const auto& [from, base] : {std::pair("10", "-3"), {"x", "7"}}) {
    m_dialogs.Expect("设置显示棋子号", [fromText = from, baseText = base](QDialog& dialog) {
      dialog.findChild<QLineEdit*>("numberFrom")->setText(fromText);
      dialog.findChild<QLineEdit*>("numberBase")->setText(baseText);
      support::ClickButton(dialog, "确认");
    });
    Command("显示棋子号(&N)...");
  }
  EXPECT_NE(ColourAt(kCentre, {}), Qt::white);
  EXPECT_EQ(FileBytes("hix.cfg").mid(4).toHex(),
            "0d800000"
            "00000000"
            "0a000000"
            "13800000"
            "07000000"
            "00000000"
            "00000000"
            "01000000");
}

TEST_F(GameWindowTest, AShortSettingsFileWillDoButNotOneWithoutALevel) {
  support::PutFile("hix.cfg", QByteArray::fromHex("ffffffff08800000"));
  const GomokuSettings settings = SettingsFile().Load().value();
  EXPECT_EQ(settings.currentLevel, Level::AmateurLow);
  EXPECT_LT(settings.nodeBudget, 10'000'000U);
  EXPECT_FALSE(settings.musicOn);

  support::PutFile("hix.cfg", QByteArray(36, 0));
  EXPECT_FALSE(SettingsFile().Load());
}

TEST_F(GameWindowTest, ASavedGameComesBackAndADamagedOneChangesNothing) {
  Click({0, 0});
  ExpectFileDialog("游戏存档", "一局");
  Command("游戏存档(&W)");
  const WZ saved = m_game;

  Command("双人对弈(&T)");
  Click({0, 1});
  support::PutFile("short.hix", FileBytes("一局.hix").chopped(1));
  ExpectFileDialog("读存档游戏", "short.hix");
  m_dialogs.ExpectMessage("读存档游戏失败", "文件格式错误!");
  Command("读存档游戏(&R)");
  EXPECT_EQ(m_game.moveCount, 4);

  // With the computer to move, it does.
  ExpectFileDialog("游戏存档", "later");
  Command("游戏存档(&W)");
  support::PutFile("later.hix", FileBytes("later.hix").replace(9, 1, QByteArray(1, 0)));
  ExpectFileDialog("读存档游戏", "later.hix");
  Command("读存档游戏(&R)");
  EXPECT_EQ(m_game.moveCount, 5);

  ExpectFileDialog("读存档游戏", "一局.hix");
  Command("读存档游戏(&R)");
  EXPECT_TRUE(m_game.board == saved.board && m_game.moveNumbers == saved.moveNumbers);
  EXPECT_TRUE(Action("人机对弈(&C)").isChecked());

  ExpectFileDialog("游戏存档", "no folder/game");
  m_dialogs.ExpectMessage("游戏存档失败", "文件名错误，无法存档!");
  Command("游戏存档(&W)");
}

}  // namespace
}  // namespace gomoku
