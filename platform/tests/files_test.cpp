#include "platform/files.h"

#include <sys/resource.h>

#include <QDir>
#include <csignal>

#include "platform/gbk.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/slot_file.h"
#include "platform/text_file.h"
#include "tests/support/window_test.h"

namespace platform {
namespace {

using support::FileBytes;
using support::PutFile;

class FilesTest : public testing::Test {
 protected:
  support::ScratchFolder m_folder;
};

TEST(Gbk, ConvertsBothWaysAndSurvivesWhatItCannot) {
  EXPECT_EQ(ToGbk("a岚川镕"), "a\xE1\xB0\xB4\xA8\xE9\x46");
  EXPECT_EQ(FromGbk("a\xE1\xB0\xB4\xA8\xE9\x46"), "a岚川镕");
  EXPECT_THAT(ToGbk("a한b"), testing::MatchesRegex("a\\?+b"));
  EXPECT_TRUE(FromGbk("ab\xE1").startsWith("ab"));
  EXPECT_EQ(FromGbk(std::string_view()), "");
  EXPECT_EQ(CutToGbkBytes("a岚川", 4), "a岚");
}

TEST_F(FilesTest, WindowsPathsFindTheirFiles) {
  QDir().mkpath("Skin/Logon");
  PutFile("Skin/Logon/Theme.ini", "x");
  EXPECT_EQ(ResolvePath("skin\\LOGON\\theme.INI"), m_folder.Path("Skin/Logon/Theme.ini"));
  EXPECT_EQ(ProgramFile("SKIN\\New\\File"), m_folder.Path("Skin/New/File"));
  EXPECT_EQ(ResolvePath("..\\logon\\", m_folder.Path("Skin/Logon")), m_folder.Path("Skin/Logon"));
}

TEST_F(FilesTest, TextFilesHaveWindowsLineEnds) {
  ASSERT_TRUE(WriteTextFile("a.txt", "one\n\ntwo"));
  EXPECT_EQ(FileBytes("a.txt"), "one\r\n\r\ntwo");
  PutFile("a.txt", "one\r\ntwo\nthree\r\x1Arest");
  EXPECT_EQ(ReadTextFile("a.txt"), "one\ntwo\nthree\r");
  EXPECT_FALSE(ReadTextFile("missing.txt"));
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFileWhole) {
  PutFile("a.dat", "old");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{10, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool written = RewriteFile("a.dat", QByteArray(100, 'x')) || RewritePrivateFile("a.dat", QByteArray(100, 'x'));
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(written);
  EXPECT_EQ(FileBytes("a.dat"), "old");
}

TEST_F(FilesTest, SlotFilesAreUpdatedButNeverCreated) {
  const SlotFile settings("game.cfg");
  EXPECT_FALSE(settings.Write(0, {1}));
  EXPECT_FALSE(QFile::exists("game.cfg"));

  PutFile("game.cfg", QByteArray::fromHex("feffffff 07"));
  EXPECT_EQ(settings.Read(0), -2);
  EXPECT_FALSE(settings.Read(1));
  EXPECT_TRUE(settings.Write(2, {0x8008}));
  EXPECT_TRUE(settings.Write(0, {1}));
  EXPECT_EQ(FileBytes("game.cfg"), QByteArray::fromHex("01000000 07000000 08800000"));
}

TEST_F(FilesTest, ProgramsStartInTheirFolderWithUntouchedArguments) {
  QDir().mkdir("Game");
  PutFile("Game/Echo", "#!/bin/sh\nprintf '%s' \"$1\" >said\n");
  EXPECT_FALSE(StartProgram("game\\", "echo"));

  QFile::setPermissions("Game/Echo", QFile::ReadOwner | QFile::ExeOwner);
  ASSERT_TRUE(StartProgram("game\\", "echo.EXE", {"a b; $(c)"}));
  EXPECT_TRUE(support::WaitUntil([] { return ReadFile("Game/said") == "a b; $(c)"; }));
}

}  // namespace
}  // namespace platform
