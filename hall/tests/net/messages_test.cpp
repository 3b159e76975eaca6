#include <gmock/gmock.h>

#include "hall/net/client_messages.h"
#include "hall/net/lobby_message.h"
#include "hall/net/local_address.h"
#include "hall/net/message_stream.h"
#include "hall/net/trailed_message.h"

namespace hall {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(MessageStreamTest, GivesTheSameMessagesHoweverTheBytesAreSplitAndDropsTheBadOnes) {
  const std::string longest(998, 'x');
  const std::string bytes = "\x17\0\0\x11"s + longest + "\0\x11"s + longest + "y\0\xFFz\0\x14unfinished"s;
  for (const std::size_t piece : {1, 2, 7, 1000, 5000}) {
    MessageStream stream;
    std::vector<LobbyMessage> messages;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
      stream.Append(bytes.substr(at, piece));
      while (const auto message = stream.Take()) messages.push_back(*message);
    }
    EXPECT_THAT(messages, ElementsAre(LobbyMessage{23}, LobbyMessage{17, longest}, LobbyMessage{255, "z"})) << piece;
  }
}

TEST(LobbyMessageTest, NumberFieldsAreReadAsTheFilesReadTheirs) {
  std::string_view fields = "+7,\t-8,x,,12ab, 9";
  std::vector<std::optional<int>> numbers;
  while (!fields.empty()) numbers.push_back(TakeNumber(fields));
  EXPECT_THAT(numbers, ElementsAre(7, -8, std::nullopt, std::nullopt, 12, 9));
}

TEST(TrailedMessageTest, AcceptsOnlyTheRightLengthAndSum) {
  EXPECT_EQ(TrailedMessage("abc"), "abc\x04\x29");
  EXPECT_EQ(TrailedMessage(std::string(255, '\xFE')).substr(255), "\x01\x02");
  EXPECT_EQ(CheckTableMessage("abc\x04\x29\0rest"s), "abc");
  for (const char* bad : {"abc\x04\x2A", "abc\x05\x29", "a", ""}) EXPECT_EQ(CheckTableMessage(bad), std::nullopt);

  const std::string longest(997, 'x');
  EXPECT_EQ(CheckTableMessage(TrailedMessage(longest) + "beyond the limit"), longest);
  EXPECT_EQ(CheckTableMessage(TrailedMessage(longest + 'x')), std::nullopt);
}

TEST(ClientMessagesTest, IdsNeverHoldANul) {
  for (const auto& [id, bytes] : {std::pair(0, "\1\1"), {254, "\1\xFF"}, {255, "\2\1"}, {65024, "\xFF\xFF"}}) {
    EXPECT_EQ(EncodeUserId(id), bytes);
    EXPECT_EQ(DecodeUserId(bytes[0], bytes[1]), id);
  }
}

TEST(ClientMessagesTest, ALoginMustFitItsFields) {
  EXPECT_EQ(LoginMessage({0, "host", {"岚", "岚"}}, "1.2.3.4"), "\3\0011.2.3.4\1岚\1\xE1\xB0");
  EXPECT_TRUE((LoginRequest{'C', "h", {"一二三四五a", ""}}.CanBeSent()));
  for (const LoginRequest& bad : {LoginRequest{'C', "h", {"一二三四五六", ""}},
                                  {'C', "h\1", {"n", ""}},
                                  {'C', "h", {"n\1", ""}},
                                  {'C', "h", {"n", "\1"}}}) {
    EXPECT_FALSE(bad.CanBeSent());
  }
}

TEST(LocalAddressTest, IsTheLastIpv4AddressAndLoopbackOnlyForWantOfAnother) {
  const QHostAddress loopback("127.0.0.1"), first("10.0.0.7"), second("192.168.1.9"), ipv6("fe80::1");
  EXPECT_EQ(LocalAddress({loopback, first, second, ipv6, loopback}), "192.168.1.9");
  EXPECT_EQ(LocalAddress({loopback, ipv6}), "127.0.0.1");
  EXPECT_EQ(LocalAddress({ipv6}), "");
}

TEST(ClientMessagesTest, AChatTakesAtMost200Bytes) {
  EXPECT_EQ(ChatMessage(0, "n", QString(157, 'x')).value().size(), 200);
  for (const QString& bad : {QString(158, 'x'), QString(), QString("a\1z")}) EXPECT_FALSE(ChatMessage(0, "n", bad));
}

}  // namespace
}  // namespace hall
