#include "launcher/ui/mopt_dialog.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>

#include "tests/support/window_test.h"

namespace launcher {
namespace {

// The folder has no theme, so these tests also show that the plain window works.
class MoptDialogTest : public testing::Test {
 protected:
  // A game that writes its arguments into the file "started" in its current directory.
  static void InstallGame(const QString& folder, const QString& name) {
    const QString path = folder + '/' + name;
    QDir().mkpath(folder);
    support::PutFile(path, "#!/bin/sh\nprintf '<%s>' \"$@\" >part && mv part started\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
  }

  static bool HasStarted(const QString& folder) {
    return support::WaitUntil([&] { return QFile::exists(folder + "/started"); });
  }

  support::ScratchFolder m_folder;
  support::DialogScript m_dialogs;
};

TEST_F(MoptDialogTest, EachButtonStartsItsGameInItsFolderAndCloses) {
  const std::array<const char*, 3> games[]{
      {"配对园", "vobtr", "vobtr"}, {"宝石换", "qeb", "qeb"},    {"搬仓工", "tarkel", "Tarkel"},
      {"彩球阵", "yuw", "yuw"},     {"彩石行", "sanq", "sanq"},  {"中国象棋", "lemw", "chess"},
      {"五子棋", "hix", "hix"},     {"行阵戏", "ostra", "nuvo"}, {"网络对战", "kqcli", "kqhall"}};
  CMoptDlg dialog;
  for (const auto& [caption, folder, program] : games) {
    InstallGame(folder, program);
    support::Show(dialog);
    support::ClickButton(dialog, caption);
    EXPECT_FALSE(dialog.isVisible()) << caption;
    EXPECT_TRUE(HasStarted(folder)) << caption;
  }
}

TEST_F(MoptDialogTest, OnlyTheOutsideGamesThatAreSetCanBeStarted) {
  qputenv("LANCHUAN_CHECKERS_FOLDER", "more games");
  qputenv("LANCHUAN_CHECKERS_COMMAND", "hop.exe --players \"two; $three\"");
  const auto unset = qScopeGuard([] {
    qunsetenv("LANCHUAN_CHECKERS_FOLDER");
    qunsetenv("LANCHUAN_CHECKERS_COMMAND");
  });
  InstallGame("more games", "hop");
  CMoptDlg dialog;
  support::Show(dialog);

  QStringList disabled;
  for (const auto* button : dialog.findChildren<QPushButton*>()) {
    if (!button->isEnabled()) disabled << button->text();
  }
  EXPECT_EQ(disabled.join(' '), "国际象棋 斗地主 拱猪 梭哈 叠方块");
  support::ClickButton(dialog, "跳棋");
  ASSERT_TRUE(HasStarted("more games"));
  EXPECT_EQ(support::FileBytes("more games/started"), "<--players><two; $three>");
}

TEST_F(MoptDialogTest, AGameThatCannotStartIsNamedAndAnotherCanStillBeChosen) {
  InstallGame("qeb", "qeb");
  QDir().mkdir("yuw");
  support::PutFile("yuw/yuw", "not a program");
  QFile::setPermissions("yuw/yuw", QFile::ReadOwner | QFile::ExeOwner);
  CMoptDlg dialog;
  support::Show(dialog);
  for (const QString caption : {"五子棋", "彩球阵"}) {
    m_dialogs.ExpectMessage("错误", "无法启动“" + caption + "”，请检查它是否已经安装。");
    support::ClickButton(dialog, caption);
    ASSERT_TRUE(dialog.isVisible());
  }
  support::ClickButton(dialog, "宝石换");
  EXPECT_TRUE(HasStarted("qeb"));
}

TEST_F(MoptDialogTest, EnterDoesNothingAndEscapeCloses) {
  CMoptDlg dialog;
  support::Show(dialog);
  QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace launcher
