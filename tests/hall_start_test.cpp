#include <QFile>

#include "tests/support/desktop_test.h"

namespace {

using HallOnDesktop = support::DesktopTest;
using support::Program;

constexpr auto kLoginTitle = "连接岚川网络棋牌游戏主机";

TEST_F(HallOnDesktop, ASecondCopyEndsSilentlyButACrashLocksNobodyOut) {
  std::optional<Program> first(std::in_place, "kqcli/kqhall");
  first->AwaitWindow(kLoginTitle);
  EXPECT_TRUE(Program("kqcli/kqhall").AwaitExit());
  EXPECT_TRUE(first->IsRunning());
  first.reset();

  Program next("kqcli/kqhall");
  next.AwaitWindow(kLoginTitle).Press("Escape");
  EXPECT_EQ(next.AwaitExit(), 0);
}

TEST_F(HallOnDesktop, TheWholeCommandLineNamesTheRoomFile) {
  ASSERT_TRUE(QFile::rename("kqcli/room.cfg", "kqcli/icons/contest rooms.cfg"));
  const auto showsRooms = [](const QStringList& arguments) {
    const Program program("kqcli/kqhall", arguments);
    const support::Window hall = program.AwaitWindow("岚川网络棋牌游戏");
    const QColor treeBackground(255, 255, 230);
    EXPECT_TRUE(support::WaitUntil([&] { return hall.Screenshot().pixelColor(100, 600) == treeBackground; }));
    const QImage tree = hall.Screenshot().copy(30, 100, 200, 200);
    QImage blank = tree;
    blank.fill(treeBackground);
    return tree != blank;
  };
  EXPECT_FALSE(showsRooms({}));
  EXPECT_TRUE(showsRooms({"Icons\\contest", "rooms.cfg"}));
}

}  // namespace
