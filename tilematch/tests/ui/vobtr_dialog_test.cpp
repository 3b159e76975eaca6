#include "tilematch/ui/vobtr_dialog.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>

#include "tests/support/sound_recorder.h"
#include "tests/support/window_test.h"
#include "tilematch/tests/boards.h"

namespace tilematch {
namespace {

using testing::UnorderedElementsAre;

constexpr QColor kPathColour{255, 128, 0};
constexpr QPoint kSun{496, 296};

class VobtrDialogTest : public testing::Test {
 protected:
  VobtrDialogTest() { support::Show(m_dialog); }

  void Press(Qt::Key key) { QTest::keyClick(&m_dialog, key); }

  void StartWith(const Rows& rows) {
    Press(Qt::Key_F1);
    m_game.Board().Grid() = GridOf(rows);
  }

  void Click(Cell cell, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&m_view, button, {}, m_view.CellRect(cell).center());
  }

  QColor ColourAt(QPoint point) { return m_view.grab().toImage().pixelColor(point); }

  QStringList VisibleButtons() const {
    QStringList toolTips;
    for (const auto* button : m_view.findChildren<QAbstractButton*>()) {
      if (button->isVisible()) toolTips << button->toolTip();
    }
    return toolTips;
  }

  void ExpectGameOver(const QString& caption, const QString& text) {
    m_dialogs.ExpectMessage(caption, text);
    m_dialogs.Expect("记录积分", [this](QDialog& dialog) {
      EXPECT_TRUE(m_game.IsPlaying()) << "the title returns only afterwards";
      dialog.findChild<QLineEdit*>()->insert("lan");
      support::ClickButton(dialog, "记录");
    });
    ASSERT_TRUE(support::WaitUntil([&] { return !m_game.IsPlaying(); }));
  }

  support::ScratchFolder m_folder{DATA_FOLDER};
  support::DialogScript m_dialogs;
  CVobtrDlg m_dialog{common::Random(1)};
  TileGame& m_game = m_dialog.Game();
  GameView& m_view = m_dialog.View();
};

TEST_F(VobtrDialogTest, TitleAndGameEachHaveTheirOwnCommands) {
  const QColor sun = ColourAt(kSun);
  EXPECT_GT(sun.red(), sun.blue() + 100);
  EXPECT_THAT(VisibleButtons(), UnorderedElementsAre("初级", "中级", "高级", "与互联网网友比赛谁连的快"));

  support::ClickButton(m_dialog, "中级");
  EXPECT_THAT(VisibleButtons(), UnorderedElementsAre("重新排列图案", "提示连接方法"));
  for (const Qt::Key key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6}) Press(key);
  support::ClickButton(m_dialog, "提示连接方法");
  EXPECT_THAT((std::array{m_game.Board().Level(), m_game.Hints(), m_game.Reshuffles()}), testing::ElementsAre(2, 4, 2));

  Press(Qt::Key_F12);
  EXPECT_EQ(ColourAt(kSun), sun);
  EXPECT_EQ(VisibleButtons().size(), 4);
}

TEST_F(VobtrDialogTest, ThePathShowsForAMomentAndClicksMadeMeanwhileCount) {
  StartWith({"ABA.CC", "DBD"});
  const QPoint corner = m_view.CellRect({2, 1}).center();
  Click({3, 2});
  Click({3, 2}, Qt::RightButton);
  for (const Cell cell : {Cell{2, 2}, Cell{4, 2}, Cell{6, 2}, Cell{7, 2}, Cell{3, 3}}) Click(cell);
  EXPECT_EQ(ColourAt(corner), kPathColour);

  ASSERT_TRUE(support::WaitUntil([&] { return m_game.MarkAt({3, 3}) == TileGame::Mark::Selected; }));
  EXPECT_EQ(m_game.Board().Grid(), GridOf({".B", "DBD"}));
  EXPECT_EQ(ColourAt(corner), QColor(Qt::black));
}

TEST_F(VobtrDialogTest, AnnouncesEveryStageAndRecordsTheWinner) {
  Press(Qt::Key_F2);
  for (int stage = 1; stage <= 11; ++stage) {
    m_game.Board().Grid() = GridOf({"AA"});
    Click({2, 2});
    Click({3, 2});
    const int bonus = 302 + 10 * (5 + stage) + 20 * (2 + stage);
    if (stage == 11) {
      ExpectGameOver("结束", QString("恭喜你，全部过关了!\n\n另加%1分.").arg(bonus));
    } else {
      m_dialogs.ExpectMessage("成功", QString("过关了!另加%1分.\n\n进入第%2关.").arg(bonus).arg(stage));
      ASSERT_TRUE(support::WaitUntil([&] { return m_game.Stage() > stage; }));
    }
  }
  EXPECT_TRUE(support::FileBytes("score.2").startsWith("6402\r\nlan\r\n"));
}

TEST_F(VobtrDialogTest, LosesOnTimeOrOnADeadBoard) {
  Press(Qt::Key_F1);
  while (m_game.Time() > 100) m_game.Tick();
  EXPECT_EQ(ColourAt({349, 50}), QColor(Qt::red));
  EXPECT_EQ(ColourAt({350, 50}), QColor(Qt::black));
  while (m_game.Time() > 0) m_game.Tick();
  ExpectGameOver("失败", "时间到!\n\n加时间能量100分.");

  support::ClickButton(m_dialog, "初级");
  while (m_game.Reshuffle()) continue;
  m_game.Board().Grid() = GridOf({"CCAB", "..BA"});
  Click({2, 2});
  Click({3, 2});
  ExpectGameOver("失败", "没有可消除的牌!");
  EXPECT_TRUE(support::FileBytes("score.1").startsWith("100\r\nlan\r\n10\r\nlan\r\n"));
}

TEST_F(VobtrDialogTest, EnterPausesUntilTheWindowIsRestored) {
  Press(Qt::Key_F1);
  Press(Qt::Key_Return);
  EXPECT_TRUE(m_dialog.isMinimized());
  EXPECT_TRUE(m_game.IsPaused());
  m_dialog.showNormal();
  EXPECT_FALSE(m_game.IsPaused());
}

TEST_F(VobtrDialogTest, KeepsTheSwitchesButNeverCreatesTheirFile) {
  support::TriggerAction(m_dialog, "音效开关(&S)");
  EXPECT_EQ(support::FileBytes("vobtr.cfg"), QByteArray("\0\0\0\0\1\0\0\0", 8));
  support::TriggerAction(m_dialog, "音乐开关(&M)");
  EXPECT_EQ(support::FileBytes("vobtr.cfg"), QByteArray(8, 0));
  EXPECT_FALSE(GameAudio(common::Random(1)).IsSoundOn());

  QFile::remove("vobtr.cfg");
  GameAudio audio(common::Random(1));
  EXPECT_TRUE(audio.IsSoundOn());
  EXPECT_FALSE(audio.IsMusicOn());
  audio.SetMusicOn(true);
  EXPECT_FALSE(QFile::exists("vobtr.cfg"));
}

TEST_F(VobtrDialogTest, ADamagedTitlePictureLeavesTheTitleBlack) {
  QFile::resize("vobtr.bg", 5000);
  EXPECT_EQ(CVobtrDlg(common::Random(1)).View().grab().toImage().pixelColor(kSun), QColor(Qt::black));
}

TEST(GameAudioTest, EveryEffectSoundsUnlessSwitchedOff) {
  const support::ScratchFolder folder;
  const support::SoundRecorder recorder;
  QWidget window;
  support::Show(window);
  GameAudio audio(common::Random(1));
  ASSERT_TRUE(support::WaitUntil([&] { return audio.Play(Effect::Select).count() > 0; }));
  for (int effect = 0; effect <= static_cast<int>(Effect::Reshuffle); ++effect) {
    EXPECT_GT(audio.Play(static_cast<Effect>(effect)).count(), 0) << effect;
  }
  audio.SetSoundOn(false);
  EXPECT_EQ(audio.Play(Effect::Pair).count(), 0);
}

}  // namespace
}  // namespace tilematch
