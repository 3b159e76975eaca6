#include "boxpush/ui/main_frame.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>

#include "boxpush/ui/child_view.h"
#include "tests/support/window_test.h"

namespace boxpush {
namespace {

constexpr std::string_view kLevels =
    "M1\n++++++++\n+^   #.+\n++++++++\n"
    "M5\n+++++++++++++\n+^#        .+\n+++++++++++++\n";

class MainFrameTest : public testing::Test {
 protected:
  MainFrameTest() { support::Show(m_frame); }

  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&m_view, key, modifiers); }
  void Type(QKeyCombination key) { support::Type(m_frame, key); }
  void Click(Cell cell) { QTest::mouseClick(&m_view, Qt::LeftButton, {}, m_view.Painter().CellRect(cell).center()); }
  QString Pane(const QString& name) const { return m_frame.findChild<QLabel*>(name)->text(); }

  // The level dialog will open with `proposal`; each entry is typed and confirmed in turn, and none means cancelling.
  void ExpectChoice(const QString& proposal, const QStringList& entries) {
    m_dialogs.Expect("选关", [=](QDialog& dialog) {
      auto* field = dialog.findChild<QLineEdit*>();
      EXPECT_EQ(field->text(), proposal);
      for (const QString& entry : entries) {
        QTest::keyClicks(field, entry);
        support::ClickButton(dialog, "确定");
      }
      if (entries.isEmpty()) support::ClickButton(dialog, "取消");
    });
  }

  support::ScratchFolder m_folder{DATA_FOLDER};
  support::DialogScript m_dialogs;
  CBoxBoard m_board{kLevels};
  CMainFrame m_frame{m_board};
  CChildView& m_view = *m_frame.findChild<CChildView*>();
};

TEST_F(MainFrameTest, AMouseWalkIsCountedAndTimedAndRestartClearsBoth) {
  const QImage start = m_view.grab().toImage();
  Click({4, 1});
  EXPECT_EQ(m_board.Man(), (Cell{2, 1}));
  ASSERT_TRUE(support::WaitUntil([&] { return Pane("steps") == "   3 步" && Pane("clock") != "00:00"; }));
  EXPECT_NE(m_view.grab().toImage(), start);

  Press(Qt::Key_F2);
  EXPECT_EQ(Pane("steps"), "   0 步");
  EXPECT_EQ(Pane("clock"), "00:00");
  EXPECT_EQ(m_view.grab().toImage(), start);
}

TEST_F(MainFrameTest, AKeyDuringAWalkActsWhereTheWalkEnds) {
  Click({4, 1});
  Press(Qt::Key_Left);
  EXPECT_EQ(m_board.Man(), (Cell{3, 1}));

  // If the walk solves the level, the key must not reach the next one.
  Click({5, 1});
  ExpectChoice("2", {""});
  Press(Qt::Key_Right);
  EXPECT_EQ(m_board.LevelNumber(), 5);
  EXPECT_EQ(m_board.StepCount(), 0);
}

TEST_F(MainFrameTest, SolvingOffersTheNextLevelAndTheFrameFitsIt) {
  const QSize small = m_frame.size();
  EXPECT_EQ(m_view.size(), QSize(300, 240));
  ExpectChoice("2", {""});
  Click({5, 1});
  ASSERT_TRUE(support::WaitUntil([&] { return m_frame.size() == small + QSize(90, 0); }));
  EXPECT_EQ(m_frame.windowTitle(), "搬仓工 : 第5关");

  ExpectChoice("6", {""});
  m_dialogs.ExpectMessage("错误", "选的关不存在!");
  for (int push = 0; push < 9; ++push) Press(Qt::Key_Right);
  ExpectChoice("6", {});
  Press(Qt::Key_Up);
  EXPECT_TRUE(m_board.HasBox({11, 1}));

  ExpectChoice("5", {"10000", "0"});
  m_dialogs.ExpectMessage("岚川", "请输入一个 0 到 9999 之间的整数。");
  support::ClickButton(m_frame, "选关");
  EXPECT_EQ(m_board.LevelNumber(), 1);
  EXPECT_TRUE(support::WaitUntil([&] { return m_frame.size() == small; }));
}

TEST_F(MainFrameTest, UndoIsOfferedWhileThereIsAPushToTakeBack) {
  m_board.LoadLevel(5);
  const QAction* undo = m_frame.findChild<QToolBar*>()->actions().at(2);
  EXPECT_FALSE(undo->isEnabled());
  Press(Qt::Key_Right);
  Press(Qt::Key_Right);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(undo->isEnabled());
  Press(Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(m_board.HasBox({2, 1}));
}

TEST_F(MainFrameTest, TheArrowsWalkTheManAgainAfterAnyCommandOrDialog) {
  struct Case {
    const char* what;
    std::vector<QKeyCombination> keys;
    QString toolButton = {};  // Clicked after the keys.
    QString dialog = {};      // That opens then, and the button that closes it.
    QString answer = {};
  };
  const QKeyCombination menu = Qt::ALT | Qt::Key_G;
  const QKeyCombination escape = Qt::Key_Escape;
  m_board.LoadLevel(5);
  for (const Case& test : std::initializer_list<Case>{
           {"a command chosen by its letter while the menu bar has the keys", {menu, escape, menu, Qt::Key_R}},
           {"the menu left without a command", {menu, escape, menu, escape, escape}},
           {"a dialog from the menu", {menu, escape, menu, Qt::Key_L}, {}, "选关", "取消"},
           {"the about box", {menu, escape, menu, Qt::Key_A}, {}, "关于搬仓工", "确定"},
           {"a tool-bar button clicked while the menu bar has the keys", {menu, escape}, "重新开始"},
       }) {
    Click(m_board.Man());
    if (!test.dialog.isEmpty()) {
      m_dialogs.Expect(test.dialog, [&](QDialog& dialog) { support::ClickButton(dialog, test.answer); });
    }
    for (const QKeyCombination key : test.keys) Type(key);
    if (!test.toolButton.isEmpty()) support::ClickButton(m_frame, test.toolButton);
    if (!test.dialog.isEmpty()) {  // As the desktop does when a dialog closes.
      m_frame.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
    }
    const Cell before = m_board.Man();
    Type(Qt::Key_Right);
    EXPECT_EQ(m_board.Man(), before + common::kRight) << test.what;
  }
}

TEST_F(MainFrameTest, TheAboutBoxOpensByTheLetterThatTheMenuShows) {
  QMenu* menu = m_frame.menuBar()->actions().front()->menu();
  menu->popup({});
  m_dialogs.Expect("关于搬仓工", [](QDialog& dialog) { support::ClickButton(dialog, "确定"); });
  QTest::keyClick(menu, Qt::Key_A);
  EXPECT_TRUE(m_dialogs.IsFinished());
}

TEST_F(MainFrameTest, TheSoundSettingIsKeptOnlyInAFileThatExists) {
  const auto startsWithSound = [&] { return CMainFrame(m_board).findChild<QToolBar*>()->actions().at(4)->isChecked(); };
  EXPECT_TRUE(startsWithSound());
  support::PutFile("Tarkel.cfg", "abcdefgh");
  support::TriggerAction(m_frame, "声音(&S)");
  EXPECT_EQ(support::FileBytes("Tarkel.cfg"), QByteArray("abcd\0\0\0\0", 8));
  EXPECT_FALSE(startsWithSound());

  QFile::remove("Tarkel.cfg");
  support::TriggerAction(m_frame, "声音(&S)");
  EXPECT_FALSE(QFile::exists("Tarkel.cfg"));
  EXPECT_TRUE(startsWithSound());
}

}  // namespace
}  // namespace boxpush
