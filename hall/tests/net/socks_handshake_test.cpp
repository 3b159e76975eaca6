#include "hall/net/socks_handshake.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

using namespace std::string_literals;

struct Case {
  ProxySettings proxy;
  std::string replies;
  std::string requests;
  ProxyState end;
};

TEST(SocksHandshakeTest, RepliesAreReadWholeHoweverTheyAreSplitOrJoined) {
  const ProxySettings socks4{.type = ProxyType::Socks4};
  const ProxySettings socks5{.type = ProxyType::Socks5};
  const ProxySettings withLogin{.type = ProxyType::Socks5, .user = "lan", .password = "岚"};
  const std::string request4 = "\4\1\x25\xE1\x0A\0\0\7\0"s;
  const std::string greeting = "\5\2\0\2"s;
  const std::string request5 = "\5\1\0\1\x0A\0\0\7\x25\xE1"s;
  const std::string granted5 = "\5\0\0\1abcdpp"s;
  const std::string loggedIn5 = greeting + "\1\3lan\2\xE1\xB0"s + request5;  // The password is in GBK.

  for (const Case& c : std::vector<Case>{
           {{}, "", "", ProxyState::Connected},
           {socks4, "\0\x5Appabcd"s, request4, ProxyState::Connected},
           {socks4, "\0\x5B"s, request4, ProxyState::Refused},
           {withLogin, "\5\0"s + granted5, greeting + request5, ProxyState::Connected},
           {socks5, "\5\0\5\0\0\3\4hostpp"s, greeting + request5, ProxyState::Connected},
           {socks5, "\5\0\5\0\0\4sixteen byte addpp"s, greeting + request5, ProxyState::Connected},
           {withLogin, "\5\2\1\0"s + granted5, loggedIn5, ProxyState::Connected},
           {socks5, "\5\2\1\1", greeting + "\1\0\0"s, ProxyState::AuthenticationRefused},
           {socks5, "\5\xFF", greeting, ProxyState::Refused},
           {socks5, "\4\0"s, greeting, ProxyState::Refused},
           {socks5, "\5\0\5\5"s, greeting + request5, ProxyState::Refused},
       }) {
    for (const std::size_t piece : {1, 3, 100}) {
      SCOPED_TRACE(testing::PrintToString(c.replies) + " in pieces of " + std::to_string(piece));
      SocksHandshake handshake(c.proxy, 0x0A000007, 9697);
      const std::string bytes = c.replies + "from the server";
      for (std::size_t at = 0; at < bytes.size(); at += piece) handshake.ProxyReply(bytes.substr(at, piece));
      EXPECT_EQ(handshake.TakeRequest(), c.requests);
      EXPECT_EQ(handshake.State(), c.end);
      if (c.end == ProxyState::Connected) {
        EXPECT_EQ(handshake.TakeSurplus(), "from the server");
      }
    }
  }
}

}  // namespace
}  // namespace hall
