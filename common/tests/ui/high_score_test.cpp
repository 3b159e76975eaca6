#include "common/ui/high_score.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "common/ui/score_dialog.h"
#include "tests/support/window_test.h"

namespace common {
namespace {

using support::FileBytes;
using support::PutFile;

const QByteArray kEmptyTable = QByteArray("0\r\n\r\n").repeated(10);

class HighScoreTest : public testing::Test {
 protected:
  void ExpectNameDialog(const QString& info, const QString& name, const QString& button) {
    m_dialogs.Expect("记录积分", [=](QDialog& dialog) {
      EXPECT_EQ(dialog.findChild<QLabel*>("info")->text(), info);
      dialog.findChild<QLineEdit*>()->insert(name);
      support::ClickButton(dialog, button);
    });
  }

  support::ScratchFolder m_folder;
  support::DialogScript m_dialogs;
  ScoreFile m_single = ScoreFile::SingleList("score.one");
};

TEST_F(HighScoreTest, RecordsANameOfAtMostSixtyBytesInTheLevelsFile) {
  PutFile("score.2", "90\r\nAnn\r\n");
  ExpectNameDialog("排名2 得分80 难度:中级", QString("川").repeated(40), "记录");
  CheckHighScore(nullptr, ScoreFile::PerLevel(), 80, 2);
  EXPECT_EQ(FileBytes("score.2"),
            "90\r\nAnn\r\n80\r\n" + QByteArray("\xB4\xA8").repeated(30) + "\r\n" + kEmptyTable.left(40));
}

TEST_F(HighScoreTest, WritesNothingWithoutAFileAPlaceOrConsent) {
  CheckHighScore(nullptr, m_single, 80);
  EXPECT_FALSE(QFile::exists("score.one"));

  const QByteArray table = QByteArray("50\r\nAnn\r\n").repeated(10);
  PutFile("score.one", table);
  CheckHighScore(nullptr, m_single, 49);
  ExpectNameDialog("排名1 得分50", "Bo", "不记录");
  CheckHighScore(nullptr, m_single, 50);
  EXPECT_EQ(FileBytes("score.one"), table);
}

TEST_F(HighScoreTest, TellsThePlayerWhenTheScoreCannotBeSaved) {
  PutFile("score.one", kEmptyTable);
  m_dialogs.Expect("记录积分", [](QDialog& dialog) {
    QFile::remove("score.one");
    QDir().mkdir("score.one");
    dialog.accept();
  });
  m_dialogs.ExpectMessage("错误", "无法写入排行榜文件,本次得分未能保存。");
  CheckHighScore(nullptr, m_single, 5);
}

TEST_F(HighScoreTest, TheTableFollowsTheChosenLevelAndClearingCreatesEveryFile) {
  PutFile("score.3", "12ab \r\n\xE1\xB0\r\n");
  CScoreDlg dialog(nullptr, ScoreFile::PerLevel(), 3);
  support::Show(dialog);
  const auto* list = dialog.findChild<QTableWidget*>();
  ASSERT_EQ(list->rowCount(), 10);
  EXPECT_EQ(list->item(0, 1)->text(), "12ab");
  EXPECT_EQ(list->item(0, 2)->text(), "岚");
  dialog.findChild<QComboBox*>()->setCurrentIndex(0);
  EXPECT_EQ(list->rowCount(), 0);

  support::ClickButton(dialog, "清除记录");
  EXPECT_FALSE(dialog.isVisible());
  for (const char* name : {"score.1", "score.2", "score.3"}) EXPECT_EQ(FileBytes(name), kEmptyTable);
}

TEST_F(HighScoreTest, ASingleListHasNoLevelChoiceAndClearsOnlyItself) {
  CScoreDlg dialog(nullptr, m_single);
  support::Show(dialog);
  EXPECT_FALSE(dialog.findChild<QComboBox*>()->isVisible());
  support::ClickButton(dialog, "清除记录");
  EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"score.one"});
}

}  // namespace
}  // namespace common
