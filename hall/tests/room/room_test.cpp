#include <gmock/gmock.h>

#include "hall/room/dispatch.h"
#include "hall/room/room_commands.h"
#include "hall/tests/recorder.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The room is number 2, with ten tables of three seats. The local user has the id 255, Ann 7 and Bob 8; they hold the
// slots 0, 1 and 2 and stand about.
class RoomTest : public testing::Test {
 protected:
  RoomTest() {
    m_room.Enter(2, {.tableCount = 10, .seatsPerTable = 3});
    Hear(13, "?255,3,0,0,1,me\1\1?我\1 ?50,3,2,1,");
    Hear(13, "?7,3,0,0,1,ann\1\2?安\0011?-5,0,0,0");
    Hear(13, "?8,3,0,0,1,bob\1\1?波\0011?9,0,0,0");
    Hear(22);
    m_out.TakeLog();
  }

  // These return what has come of it.
  std::vector<std::string> Hear(int command, const std::string& payload = {}) {
    Dispatch({command, payload}, m_room, m_out, m_out);
    return m_out.TakeLog();
  }
  std::vector<std::string> Log() { return m_out.TakeLog(); }

  // Ann at seat 0 of table 4, and the user with the given id at seat 2.
  void StartGameWith(const std::string& id) {
    Hear(12, "7,4,0");
    Hear(12, id + ",4,2");
    m_started = Hear(80, "4");
  }

  std::pair<std::vector<int>, int> Table(int table) const {
    const TableSeats& seats = m_room.Table(table);
    return {{seats.seats.begin(), seats.seats.begin() + 3}, seats.watchers};
  }

  RoomState m_room;
  Recorder m_out;
  RoomCommands m_commands{m_room, m_out};
  std::vector<std::string> m_started;
};

TEST_F(RoomTest, SimpleMessagesHaveOneEffectEach) {
  for (const auto& [message, effect] : std::vector<std::pair<LobbyMessage, std::string>>{
           {{1}, "server \x20"},
           {{11}, "box 失败/游戏桌已有人!"},
           {{17, "\xE1\xB0"}, "box 提示信息/岚"},
           {{20, "\3<b>好"}, "chat5 <b>好\r\n"},
           {{23}, "accepted"},
           {{32}, "refused 32"},
           {{65, "x\xFF"}, "table \4Ax\xFF"},
           {{71, "y"}, "table \4Gy"},
           {{81}, "box 失败/不能进入已开始的游戏桌!"},
           {{83}, "end 错误/帐号被别人使用，注意密码保护!"},
           {{87}, "box 不能旁观/旁观对象已断线!"},
           {{97}, "box 失败/不能与同一IP的人同桌!"},
           {{98, "0,1"}, "counts 0,1"},
           {{99}, "box 失败/积分不够了!"},
       }) {
    EXPECT_THAT(Hear(message.command, message.payload), ElementsAre(effect));
  }
  EXPECT_THAT(Hear(82), ElementsAre("box 房间人数已满/不能进入人数已满的房间!", "chat1 房间人数已满,不能进入!"));
}

TEST_F(RoomTest, MessagesAboutWhatIsNotThereChangeNothing) {
  Hear(12, "7,4,0");
  for (const LobbyMessage& message : std::vector<LobbyMessage>{
           {2},
           {70, "x"},
           {100},
           {0x8B},
           {20, "\2other room"},
           {20},
           {13},
           {13, "?7,3,0,0,1,"},
           {13, "?9,2,0,0,1,"},
           {13, "?9,3,11,1,1,"},
           {13, "?9,3,1,4,1,"},
           {13, "?9,3,1,0,1,"},
           {13, "?65025,3,0,0,1,"},
           {18, "-1,2,"},
           {18, "x,2,"},
           {18, "9,3,"},
           {12, "7,10,0"},
           {12, "7,0,3"},
           {12, "7,-1,0"},
           {12, "7,0"},
           {12, "9,4,0"},
           {85, "7,0,-1"},
           {85, "255,4,1"},
           {80, "10"},
           {80, "-1"},
           {19, "9"},
           {19, "-1"},
           {10, "8"},
           {69, "\1\x0A\1\x08"},
           {69, "\1\x0A\1\x08\3\x0B\1"},
           {69, "\1\x0A\1\x08\4\5\1"},
           {84, "8"},
           {68, "7,x"},
       }) {
    SCOPED_TRACE(std::to_string(message.command) + ' ' + message.payload);
    EXPECT_THAT(Hear(message.command, message.payload), IsEmpty());
    EXPECT_THAT(m_out.rows, ElementsAre(0, 1, 2));
    EXPECT_THAT(Table(4), Pair(ElementsAre(1, -1, -1), 0));
  }
}

TEST_F(RoomTest, NamesAreCutBetweenCharactersAndASlotKeepsNothingOfItsLastUser) {
  Hear(12, "7,4,0");
  Hear(67, "7");
  EXPECT_THAT(Hear(19, "7"), ElementsAre("chat2 安", "chat4 退出游戏室.\r\n"));
  EXPECT_THAT(Table(4), Pair(ElementsAre(-1, -1, -1), 0));

  EXPECT_THAT(Hear(18, "20,2,no separator"), ElementsAre("chat2 ", "chat4 进入游戏室.\r\n"));
  const UserRecord& user = m_room.User(1);
  EXPECT_EQ(std::tie(user.id, user.userName, user.score, user.place, user.state),
            std::tuple(20, "", 0, Place(), UserState::Idle));

  Hear(13, "?21,3,5,2,4,一二三四五六七\1\1?" + std::string(40, 'x') + "\1 ?1");
  EXPECT_EQ(m_room.User(3).userName, "一二三四五六");
  EXPECT_EQ(m_room.User(3).chineseName.size(), 35);
  EXPECT_THAT(Table(4), Pair(ElementsAre(-1, -1, -1), 1));
}

TEST_F(RoomTest, HoldsTenThousandUsersUntilTheLocalUserLeaves) {
  for (int id = 1000; id < 11000; ++id) Hear(13, '?' + std::to_string(id) + ",3,0,0,1,");
  EXPECT_EQ(m_out.rows.size(), 10000);
  EXPECT_EQ(m_room.FindUser(10996), 9999);

  EXPECT_THAT(Hear(19, "255"), ElementsAre("chat2 我", "chat4 退出游戏室.\r\n", "server \x20"));
  EXPECT_FALSE(m_room.FindUser(7) || m_room.IsInitDone());
  Hear(13, "?9,0,0,0,1,");
  EXPECT_THAT(m_out.rows, IsEmpty());
  EXPECT_TRUE(m_commands.Leave());
  EXPECT_THAT(Log(), ElementsAre("table \1")) << "the server has nothing more to hear";
}

TEST_F(RoomTest, AGameIsAnnouncedToTheTableAndEndsWhenAPlayerLeaves) {
  StartGameWith("255");
  EXPECT_THAT(m_started, ElementsAre("table \2\3\5"
                                     "me\1我\1\1\3\2\00150,3,2,1,"
                                     "ann\1安\1\2\1\1\x08-5,"));
  EXPECT_THAT(Hear(68, "7,move"), ElementsAre("table \4D7,move"));
  EXPECT_THAT(Hear(68, "8,move"), IsEmpty());

  EXPECT_THAT(Hear(10, "7,10,1,2,3"), ElementsAre("table \3", "box 游戏结束/安已退出游戏!"));
  EXPECT_EQ(std::pair(m_room.User(1).score, m_room.User(1).draws), std::pair(10, 3));
  EXPECT_THAT(Hear(10, "255"), IsEmpty());
  EXPECT_EQ(m_room.Local().score, 50);

  StartGameWith("255");
  EXPECT_THAT(Hear(12, "7,5,1"), ElementsAre("table \3", "box 游戏结束/安已退出游戏!"));
  EXPECT_THAT(Table(4), Pair(ElementsAre(-1, -1, 0), 0));
}

TEST_F(RoomTest, TheLocalUserWatchesUntilAPlayersGameEnds) {
  StartGameWith("8");
  EXPECT_THAT(m_started, IsEmpty());
  EXPECT_THAT(Hear(85, "255,4,2"), ElementsAre("table \6\3\5"
                                               "bob\1波\1\1\3\1\t9,0,0,0,"
                                               "ann\1安\1\2\1\1\x08-5,"
                                               "me\1我\1\1\3\2\00150,"));
  EXPECT_THAT(Hear(12, "7,5,1"), IsEmpty());
  Hear(12, "7,4,0");
  EXPECT_THAT(Hear(10, "7"), ElementsAre("table \3", "box 游戏结束/安已退出游戏!"));
  EXPECT_THAT(Hear(80, "4"), IsEmpty()) << "the next game there is not his";
  Hear(12, "255,0,0");
  EXPECT_THAT(Table(4), Pair(ElementsAre(-1, -1, 2), 0));
}

TEST_F(RoomTest, AGameThatStartsWhileTheLocalUserWatchesIsAnnouncedButGivesHimNoSeat) {
  Hear(12, "7,4,0");
  Hear(85, "255,4,0");
  EXPECT_THAT(Hear(80, "4"), ElementsAre("table \2\3\5"
                                         "me\1我\1\1\1\2\00150,3,2,1,"
                                         "ann\1安\1\2\1\1\x08-5,"));
  Hear(86, "255");
  EXPECT_THAT(Table(4), Pair(ElementsAre(1, -1, -1), 0));
}

TEST_F(RoomTest, AWatcherWhoGoesFreesNoSeatAndEndsNoGame) {
  StartGameWith("255");
  for (const LobbyMessage& going : {LobbyMessage{12, "8,1,1"}, {85, "8,1,1"}, {10, "8"}, {86, "8"}, {19, "8"}}) {
    SCOPED_TRACE(going.command);
    Hear(85, "8,4,0");
    EXPECT_THAT(Table(4), Pair(ElementsAre(1, -1, 0), 1));
    const std::vector<std::string> log = Hear(going.command, going.payload);
    EXPECT_THAT(Table(4), Pair(ElementsAre(1, -1, 0), 0));
    EXPECT_EQ(m_room.Local().state, UserState::Playing);
    EXPECT_EQ(std::ranges::count(log, "table \4AyD\1\t"), going.command == 86);
  }
}

// Ending the game makes the local watcher Idle, but he still watches until he goes.
TEST_F(RoomTest, AWatcherCountsUntilHeGoesHoweverHisGameEnded) {
  Hear(12, "8,6,1");
  for (const LobbyMessage& going : {LobbyMessage{86, "255"}, {12, "255,0,0"}, {85, "255,6,1"}}) {
    SCOPED_TRACE(going.command);
    Hear(12, "7,4,0");
    Hear(85, "255,4,0");
    Hear(80, "4");
    EXPECT_THAT(Hear(12, "7,5,1"), ElementsAre("table \3", "box 游戏结束/安已退出游戏!"));
    EXPECT_THAT(Table(4), Pair(ElementsAre(-1, -1, -1), 1));
    Hear(going.command, going.payload);
    EXPECT_THAT(Table(4), Pair(ElementsAre(-1, -1, -1), 0));
  }
  EXPECT_THAT(Table(6), Pair(ElementsAre(-1, 2, -1), 1));

  // A player who leaves at the end of his game sends the watchers away; one who comes after them counts.
  Hear(12, "7,4,0");
  Hear(85, "255,4,0");
  Hear(80, "4");
  Hear(10, "7");
  Hear(12, "7,4,0");
  Hear(85, "8,4,0");
  Hear(86, "255");
  EXPECT_THAT(Table(4), Pair(ElementsAre(1, -1, -1), 1));
}

TEST_F(RoomTest, AnotherPlayerReturnsToHisOldRecord) {
  StartGameWith("255");
  Hear(18, "30,2,ann\1\2?安\1");
  const std::string payload = "\1\x1F\1\x08\3\5\1more";
  EXPECT_THAT(Hear(69, payload), ElementsAre("chat2 安", "chat4 重新进入游戏室.\r\n", "table \4F" + payload));
  EXPECT_THAT(m_out.rows, ElementsAre(0, 1, 2));
  EXPECT_EQ(m_room.FindUser(30), 1);
  EXPECT_FALSE(m_room.FindUser(7));
  EXPECT_THAT(Table(4), Pair(ElementsAre(1, -1, 0), 0));
}

TEST_F(RoomTest, TheLocalUserReturnsToTheSeatOfHisOldRecord) {
  StartGameWith("8");
  EXPECT_EQ(Hear(69, "\2\1\1\t\3\5\3").back(),
            "table \5\3\5"
            "me\1我\1\1\3\2\00150,3,2,1,"
            "ann\1安\1\2\1\1\x08-5,");
  EXPECT_THAT(m_out.rows, ElementsAre(0, 1));
  EXPECT_THAT(Table(4), Pair(ElementsAre(1, -1, 0), 0));
  EXPECT_EQ(m_room.Local().state, UserState::Playing);
}

TEST_F(RoomTest, InvitationsPassOnlyBetweenPeopleWhoAreNotPlaying) {
  m_commands.Invite(8);
  Hear(12, "255,1,0");
  for (const int id : {255, 9, 8}) m_commands.Invite(id);
  EXPECT_THAT(Log(), ElementsAre("server \r8,T255", "box 成功/已向对方发了邀请通知!"));

  Hear(12, "7,4,0");
  EXPECT_THAT(Hear(84, "7"), ElementsAre("box 有人邀请/安邀请你加入第5桌!"));
  StartGameWith("8");
  EXPECT_THAT(Hear(84, "7"), IsEmpty());
  m_commands.Invite(8);
  EXPECT_THAT(Log(), ElementsAre("box 失败/不能邀请正在玩游戏的人!"));
}

TEST_F(RoomTest, KickingTakesTheRightAndSittingTakesACompleteList) {
  Hear(18, "10000,2,");
  for (const int id : {255, 10000, 7}) m_commands.Kick(id);
  EXPECT_THAT(Log(), ElementsAre("server \0357", "box 成功/已发了踢出命令!"));

  m_room.Enter(2, {});
  Hear(18, "1,2,me\1\1?我\0011?0");
  m_commands.Kick(7);
  m_commands.Sit({0, 0});
  EXPECT_THAT(Log(), ElementsAre("box 失败/没有踢人权限!", "box 失败/正在初始化，不能坐下!"));
}

TEST_F(RoomTest, APlayerCanNeitherMoveNorLeaveWhileHisTableProgramRuns) {
  StartGameWith("255");
  m_commands.Sit({0, 0});
  EXPECT_FALSE(m_commands.Leave());
  EXPECT_THAT(Log(), ElementsAre("box 失败/必须先退出游戏窗口!", "box 失败/请先退出游戏桌窗口!"));
  m_out.hasTableProgram = false;
  EXPECT_TRUE(m_commands.Leave());
}

}  // namespace
}  // namespace hall
