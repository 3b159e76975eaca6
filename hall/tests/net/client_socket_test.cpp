#include "hall/net/client_socket.h"

#include "hall/tests/scripted_peer.h"

namespace hall {
namespace {

using namespace std::chrono_literals;
using support::WaitUntil;

class ClientSocketTest : public testing::Test {
 protected:
  ClientSocketTest() {
    QObject::connect(&m_socket, &CClientSocket::Received, [this](const LobbyMessage& m) { m_heard += m.Text() + '|'; });
    QObject::connect(&m_socket, &CClientSocket::Lost, [this] { m_heard += "lost"; });
  }

  ProxySettings PeerAsProxy() const { return {ProxyType::Socks4, "127.0.0.1", m_peer.Port()}; }

  static std::optional<ConnectFailure> AwaitFailure(CClientSocket& socket) {
    std::optional<ConnectFailure> failure;
    const QObject listener;
    QObject::connect(&socket, &CClientSocket::ConnectFailed, &listener, [&](ConnectFailure why) { failure = why; });
    return WaitUntil([&] { return failure.has_value(); }) ? failure : std::nullopt;
  }

  ScriptedPeer m_peer;
  CClientSocket m_socket;
  std::string m_heard;
};

TEST_F(ClientSocketTest, MessagesBehindTheProxysReplyArriveAndTheLastOnesComeBeforeTheLoss) {
  m_socket.ConnectServer("10.0.0.7", 9697, PeerAsProxy());
  m_peer.Accept();
  m_peer.Expect("\4\1\x25\xE1\x0A\0\0\7\0"s);
  EXPECT_FALSE(m_socket.SendPacket("too early"));
  m_peer.Send("\0\x5Appabcdone\0tw"s);
  ASSERT_TRUE(WaitUntil([&] { return m_heard == "one|"; }));

  EXPECT_TRUE(m_socket.SendPacket(std::string(997, 'x')));
  m_peer.Expect(std::string(997, 'x') + '\0');
  m_peer.Send("o\0"s);
  m_peer.HangUp();
  EXPECT_TRUE(WaitUntil([&] { return m_heard == "one|two|lost"; })) << m_heard;
}

TEST_F(ClientSocketTest, AHandlerMayCloseItAndStartAgain) {
  QObject::connect(&m_socket, &CClientSocket::Received, [this](const LobbyMessage& message) {
    if (message.Text() == "again") m_socket.ConnectServer("localhost", m_peer.Port(), {});
  });
  m_socket.ConnectServer("localhost", m_peer.Port(), {});
  m_peer.Accept();
  m_peer.Send("again\0stale\0half"s);
  m_peer.ExpectHangUp();
  m_peer.Accept();
  m_peer.Send("fresh\0"s);
  EXPECT_TRUE(WaitUntil([&] { return m_heard == "again|fresh|"; })) << m_heard;
}

TEST_F(ClientSocketTest, AHostThatCannotBeResolvedNeverReachesTheProxy) {
  for (const char* host : {"no such host.invalid", "255.255.255.255"}) {
    m_socket.ConnectServer(host, 9697, PeerAsProxy());
    EXPECT_EQ(AwaitFailure(m_socket), ConnectFailure::Unreachable) << host;
  }
  EXPECT_FALSE(m_peer.WasCalled());
}

TEST_F(ClientSocketTest, AProxyThatHangsUpOrStaysSilentEndsTheAttempt) {
  m_socket.ConnectServer("10.0.0.7", 9697, PeerAsProxy());
  m_peer.Accept();
  m_peer.Expect("\4");
  m_peer.HangUp();
  EXPECT_EQ(AwaitFailure(m_socket), ConnectFailure::ProxyRefused);

  CClientSocket impatient(50ms);
  impatient.ConnectServer("10.0.0.7", 9697, PeerAsProxy());
  EXPECT_TRUE(AwaitFailure(impatient));
  EXPECT_EQ(m_heard, "");
}

}  // namespace
}  // namespace hall
