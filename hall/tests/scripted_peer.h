#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include "tests/support/window_test.h"

namespace hall {

using namespace std::string_literals;

// The far end of the hall's connection, played byte by byte by the test. It knows nothing of the protocol.
class ScriptedPeer {
 public:
  ScriptedPeer() { EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost)); }

  std::uint16_t Port() const { return m_server.serverPort(); }

  // Goes on with the next connection.
  void Accept() {
    ASSERT_TRUE(support::WaitUntil([this] { return m_server.hasPendingConnections(); }));
    m_client = m_server.nextPendingConnection();
  }

  void Send(const std::string& bytes) {
    ASSERT_TRUE(m_client);
    m_client->write(QByteArray::fromStdString(bytes));
    m_client->flush();
  }

  // These must be the very next bytes.
  void Expect(const std::string& bytes) {
    ASSERT_TRUE(m_client);
    EXPECT_TRUE(support::WaitUntil([&] { return m_client->bytesAvailable() >= std::ssize(bytes); }));
    EXPECT_EQ(m_client->read(std::ssize(bytes)).toStdString(), bytes);
  }

  void ExpectHangUp() {
    EXPECT_TRUE(support::WaitUntil([this] { return m_client->state() == QTcpSocket::UnconnectedState; }));
    EXPECT_EQ(m_client->readAll(), "");
  }

  void HangUp() { m_client->disconnectFromHost(); }
  bool WasCalled() const { return m_server.hasPendingConnections(); }

 private:
  QTcpServer m_server;
  QTcpSocket* m_client = nullptr;
};

}  // namespace hall
