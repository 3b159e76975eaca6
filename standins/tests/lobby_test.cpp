#include "standins/server/lobby.h"

#include "hall/net/client_messages.h"
#include "tests/support/window_test.h"

namespace standins {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

enum : int { kAnn = 1, kBob, kCat, kDan };
constexpr int kTable = 3;

// Ann, Bob and Cat are in the second room, which has two seats at a table. Dan is in the first. Only Ann may kick.
class LobbyTest : public testing::Test {
 protected:
  LobbyTest() {
    m_lobby.LogIn(kAnn, "ann", {.nickname = "安", .isMale = false, .mayKick = true});
    m_lobby.LogIn(kBob, "bob", {"宝"});
    m_lobby.LogIn(kCat, "cat", {"猫"});
    m_lobby.LogIn(kDan, "dan", {"丹"});
    for (const int id : {kAnn, kBob, kCat, kDan}) Send(id, hall::EnterRoomMessage(id == kDan ? 0 : 1));
    m_heard.clear();
  }

  void Send(int id, const std::string& text) { m_lobby.Handle(id, {text.front(), text.substr(1)}); }
  void Sit(int id, int seat, int table = kTable) { Send(id, hall::SitMessage(id, 1, table, seat)); }
  void Start(int id) { Send(id, hall::StartMessage(id, 1, kTable, 0)); }

  // Ann and Bob play, and Cat watches Bob.
  void Play() {
    Sit(kAnn, 0);
    Sit(kBob, 1);
    Start(kAnn);
    Start(kBob);
    Sit(kCat, 1);
  }

  // Since the last time, as "command payload" with '|' for the byte 1.
  std::vector<std::string> HeardBy(int id) { return std::exchange(m_heard[id], {}); }

  void Hear(int id, Reply reply, std::string payload) {
    std::ranges::replace(payload, '\1', '|');
    if (reply == Reply::OnlineCounts) return void(m_counts[id] = payload);
    m_heard[id].push_back(std::to_string(static_cast<int>(reply)) + ' ' + payload);
  }

  std::map<int, std::vector<std::string>> m_heard;
  std::map<int, std::string> m_counts;
  Lobby m_lobby{hall::RoomFile(2, {.tableCount = 4, .seatsPerTable = 2}), std::bind_front(&LobbyTest::Hear, this)};
};

TEST_F(LobbyTest, ANewcomerHearsOfHimselfFirstAndThenOfEveryoneElse) {
  Play();
  m_heard.clear();
  Send(kDan, hall::LeaveRoomMessage(0));
  EXPECT_EQ(m_counts[kAnn], "0,4,0,3");
  Send(kDan, hall::EnterRoomMessage(1));
  EXPECT_THAT(HeardBy(kDan),
              ElementsAre("19 4", "13 ,4,2,0,0,1,dan||,丹|0,0,0,0,0", "13 ,1,2,4,1,3,ann|\2,安| ,0,0,0,0",
                          "13 ,2,2,4,2,3,bob||,宝|0,0,0,0,0", "13 ,3,2,4,2,4,cat||,猫|0,0,0,0,0", "22 "));
  EXPECT_THAT(HeardBy(kAnn), ElementsAre("18 4,1,dan||,丹|0,0,0,0,0"));
  EXPECT_EQ(m_counts[kAnn], "0,4,0,4");
}

TEST_F(LobbyTest, AChairIsTakenRefusedOrLeft) {
  Sit(kAnn, 0);
  Sit(kBob, 0);
  Sit(kAnn, 1);
  Sit(kAnn, 1);
  EXPECT_THAT(HeardBy(kBob), ElementsAre("12 1,3,0", "11 ", "10 1", "12 1,3,1", "10 1"));
  EXPECT_THAT(HeardBy(kDan), IsEmpty());
}

TEST_F(LobbyTest, AGameNeedsEverySeatReadyAndItsTalkStaysAtTheTable) {
  Sit(kAnn, 0);
  Start(kAnn);
  Sit(kBob, 1);
  Send(kAnn, "Dtoo early");
  Start(kBob);
  Send(kAnn, "D你好");
  EXPECT_THAT(HeardBy(kBob), ElementsAre("12 1,3,0", "67 1", "12 2,3,1", "67 2", "80 3", "68 1,安：你好"));
  EXPECT_THAT(HeardBy(kCat), ElementsAre(_, _, _, _, "80 3"));

  Sit(kCat, 1);
  Send(kBob, "D好");
  Send(kCat, "\x0A");
  EXPECT_THAT(HeardBy(kCat), ElementsAre("85 3,3,1", "68 2,宝：好", "86 3"));
}

TEST_F(LobbyTest, APlayerWhoGoesEndsTheGameAndTheNextCanStart) {
  Play();
  m_heard.clear();
  m_lobby.LogOut(kAnn);
  EXPECT_THAT(HeardBy(kBob), ElementsAre("10 1", "12 2,3,1", "86 3", "19 1"));
  EXPECT_EQ(m_counts[kBob], "0,3,1,2");

  Sit(kCat, 0);
  Start(kCat);
  Start(kBob);
  EXPECT_THAT(HeardBy(kBob), ElementsAre("12 3,3,0", "67 3", "67 2", "80 3"));
}

TEST_F(LobbyTest, ChatInvitationsAndKicksStayInTheRoomAndNeedTheRight) {
  Send(kBob, "\x14\2hello");
  Send(kDan, "\x14\2from next door");
  Send(kBob, hall::InviteMessage(kCat, kAnn));
  Send(kDan, hall::InviteMessage(kCat, kDan));
  Send(kBob, hall::KickMessage(kCat));
  Send(kAnn, hall::KickMessage(kDan));
  EXPECT_THAT(HeardBy(kCat), ElementsAre("20 \2hello", "84 2"));
  EXPECT_THAT(HeardBy(kDan), IsEmpty());

  Send(kAnn, hall::KickMessage(kCat));
  EXPECT_THAT(HeardBy(kCat), ElementsAre("19 3", testing::StartsWith("17 ")));
}

TEST_F(LobbyTest, RequestsThatAreCutShortOrOutOfRangeChangeNothing) {
  Sit(kAnn, 2);
  Sit(kAnn, 0, 4);
  Sit(kAnn, 0, -1);
  Start(kAnn);
  for (const char* text : {"\x0C", "\x0C\1\2\2", "\x0C\1\2\2\1", "\x0D", "\x1D", "\x14", "\x0A"}) Send(kAnn, text);
  Send(kDan, hall::LeaveRoomMessage(0));
  Send(kDan, hall::EnterRoomMessage(2));
  Sit(kDan, 0);
  Send(kDan, "\x14");
  EXPECT_THAT(HeardBy(kAnn), IsEmpty());
  EXPECT_THAT(HeardBy(kDan), ElementsAre("19 4"));
}

}  // namespace
}  // namespace standins
