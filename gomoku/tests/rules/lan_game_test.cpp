#include "gomoku/rules/lan_game.h"

#include <gmock/gmock.h>

#include <utility>

#include "gomoku/rules/saved_game.h"
#include "gomoku/tests/positions.h"

namespace gomoku {
namespace {

using namespace std::string_literals;
using Kind = LanGame::News::Kind;

struct Player {
  // Returns the last news that the bytes brought.
  LanGame::News Receive(const std::string& bytes) {
    LanGame::News news;
    for (const char byte : bytes) {
      if (const auto message = reader.Take(byte)) news = lan.Receive(*message);
    }
    return news;
  }

  ForbiddenKind Play(Cell cell) {
    game.currentMove = cell;
    return lan.NetPlayMove();
  }

  std::string TakeSent() { return std::exchange(sent, {}); }

  WZ game;
  std::string sent;
  LanMessageReader reader;
  LanGame lan{game, [this](const LanMessage& message) { sent += EncodeLanMessage(message); }};
};

class LanGameTest : public testing::Test {
 protected:
  void Connect(bool renju) {
    m_guest.lan.Enter("guest", "host", renju);
    Exchange();
  }

  // Returns the guest's news.
  LanGame::News Exchange() {
    m_host.Receive(m_guest.TakeSent());
    return m_guest.Receive(m_host.TakeSent());
  }

  // The cells are on the host's board. Returns the last move's foul as the host and as the guest see it.
  std::pair<ForbiddenKind, ForbiddenKind> PlayAll(const std::vector<Cell>& moves) {
    std::pair<ForbiddenKind, ForbiddenKind> fouls;
    for (const Cell move : moves) {
      fouls.first = m_host.game.phase == Phase::HumanToMove ? m_host.Play(move) : m_guest.Play(Turned(move));
      fouls.second = Exchange().foul;
    }
    return fouls;
  }

  Player m_host;
  Player m_guest;
};

TEST_F(LanGameTest, SpeaksTheProtocolByteForByte) {
  m_guest.lan.Enter("guest", "host", true);
  EXPECT_EQ(m_guest.sent, "\1\2guest\0\3 \0"s);
  m_host.Receive(m_guest.TakeSent());
  EXPECT_EQ(m_host.lan.PeerName(), "guest");
  m_host.Play({0, 1});
  m_host.lan.NetOfferDraw();
  EXPECT_EQ(m_host.sent, "\3 \0\2 !\0\5\0"s);

  EXPECT_EQ(Exchange().kind, Kind::DrawOffered);
  EXPECT_EQ(m_guest.game.LastStone(), (Cell{14, 13}));
  m_guest.lan.AnswerDrawOffer(false);
  m_guest.lan.NetResign();
  m_guest.lan.NewGame();
  m_guest.lan.AnswerDrawOffer(true);
  EXPECT_EQ(m_guest.sent, "\7\0\4\0\3 \0\6\0"s);
}

TEST_F(LanGameTest, AFoulEndsTheGameOnBothBoardsAndTheNextHasTheColoursChanged) {
  Connect(true);
  EXPECT_EQ(PlayAll(kBlackDoubleThree), std::pair(ForbiddenKind::DoubleThree, ForbiddenKind::DoubleThree));
  EXPECT_TRUE(m_host.game.IsOver() && m_guest.game.IsOver());

  // Even if both ask for it at the same moment.
  m_host.lan.NewGame();
  m_guest.lan.NewGame();
  Exchange();
  EXPECT_EQ(m_host.game.moveCount, 0);
  EXPECT_EQ(m_host.game.phase, Phase::OpponentToMove);
  EXPECT_EQ(m_guest.game.phase, Phase::HumanToMove);
}

TEST_F(LanGameTest, WithoutTheRenjuRulesAnOverlineWins) {
  Connect(false);
  EXPECT_EQ(PlayAll(kBlackOverline), std::pair(ForbiddenKind::None, ForbiddenKind::None));
  EXPECT_EQ(m_guest.game.winLine.size(), 5U);

  const auto finished = EncodeSavedGame(m_guest.game);
  m_guest.Receive("\2%%\0\4\0\5\0"s);
  EXPECT_EQ(EncodeSavedGame(m_guest.game), finished);
}

TEST_F(LanGameTest, IgnoresWhatThePeerHasNoRightToSend) {
  EXPECT_EQ(m_host.Receive("\2%%\0\3 \0"s).kind, Kind::Nothing);
  EXPECT_TRUE(m_host.game.IsOver());
  Connect(false);
  EXPECT_EQ(m_host.Receive("\2%%\0"s).kind, Kind::Nothing);

  m_host.Play({14, 14});
  m_host.lan.NetOfferDraw();
  EXPECT_EQ(m_host.Receive("\7\0"s).kind, Kind::DrawRefused);
  EXPECT_FALSE(m_host.lan.MayOfferDraw());
  const auto before = EncodeSavedGame(m_host.game);
  for (const std::string bytes : {"\2  ", "\2/ ", "\2\37 ", "\2\377%", "\2%", "\6", "\1\2other", "\3 ", "\10", ""}) {
    EXPECT_EQ(m_host.Receive(bytes + '\0').kind, Kind::Nothing) << testing::PrintToString(bytes);
  }
  EXPECT_EQ(EncodeSavedGame(m_host.game), before);
  EXPECT_EQ(m_host.lan.PeerName(), "guest");
}

TEST(LanDrawTest, ARefusalCountsOnlyForAnOpenOfferOfOursWhileThePeersOffersAreAlwaysAsked) {
  struct Case {
    const char* what;
    std::vector<void (LanGame::*)()> before;  // What black did since the match began.
    std::string bytes;                        // From white.
    std::vector<Kind> news;                   // One for each message.
  };
  const auto offer = &LanGame::NetOfferDraw;
  const auto resign = &LanGame::NetResign;
  for (const Case& test : std::initializer_list<Case>{
           {"no offer made", {}, "\7\0"s, {Kind::Nothing}},
           {"an offer open", {offer}, "\7\0\7\0"s, {Kind::DrawRefused, Kind::Nothing}},
           {"an offer open when the game ended", {offer, resign}, "\7\0"s, {Kind::Nothing}},
           {"an offer of the game before", {offer, resign, &LanGame::NewGame}, "\7\0"s, {Kind::Nothing}},
           {"the peer's own offers", {}, "\5\0\5\0"s, {Kind::DrawOffered, Kind::DrawOffered}},
       }) {
    Player black;
    Player white;
    white.lan.Enter("white", "black", false);
    black.Receive(white.TakeSent());
    for (const auto action : test.before) (black.lan.*action)();
    std::vector<Kind> news;
    for (const char byte : test.bytes) {
      if (const auto message = black.reader.Take(byte)) news.push_back(black.lan.Receive(*message).kind);
    }
    EXPECT_EQ(news, test.news) << test.what;
  }
}

TEST_F(LanGameTest, AnEndlessMessageIsCutAndTheNextIsUnderstood) {
  m_host.Receive("\1\1" + std::string(100'000, 'n') + "\0\4\0"s);
  EXPECT_EQ(m_host.lan.PeerName(), std::string(50, 'n'));
  EXPECT_TRUE(m_host.game.IsOver());
}

TEST_F(LanGameTest, AfterTheMatchTheComputerHasThePeersColour) {
  Connect(false);
  PlayAll({{7, 7}, {7, 8}});
  m_host.lan.Leave();
  m_guest.lan.Leave();
  EXPECT_FALSE(m_host.game.sideFlag);
  EXPECT_TRUE(m_guest.game.sideFlag);
}

}  // namespace
}  // namespace gomoku
