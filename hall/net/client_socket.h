#pragma once

#include <QTimer>
#include <chrono>
#include <optional>

#include "hall/files/proxy_settings.h"
#include "hall/net/message_stream.h"
#include "hall/net/socks_handshake.h"

class QHostAddress;
class QTcpSocket;

namespace hall {

enum class ConnectFailure { NoSocket, Unreachable, NoReceiveBuffer, ProxyRefused, ProxyLoginRefused };

// The hall's connection to the game server, direct or through a SOCKS proxy. Nothing here blocks, and a handler of its
// signals may close it or start another attempt.
class CClientSocket : public QObject {
  Q_OBJECT

 public:
  // An attempt that has not reached the server after `patience` fails.
  explicit CClientSocket(std::chrono::milliseconds patience = std::chrono::seconds(15));
  ~CClientSocket() override;

  // Starts an attempt in place of any earlier connection. It ends with Connected or ConnectFailed.
  void ConnectServer(const QString& host, std::uint16_t port, const ProxySettings& proxy);

  // No signal follows, not even for messages that have arrived already.
  void Close();

  // Sends the text and a NUL. False without a connection, or when the server has long stopped reading.
  bool SendPacket(std::string_view text);

 signals:
  void Connected();
  void ConnectFailed(hall::ConnectFailure reason);
  void Received(const hall::LobbyMessage& message);
  void Lost();

 private:
  enum class Stage { Closed, Connecting, Handshake, Messages };

  void OnResolved(const QHostAddress& address, std::uint16_t port, const ProxySettings& proxy);
  void OnConnected();
  void OnReceive();
  void OnClose();
  void ContinueHandshake();
  void DeliverMessages();
  void Fail(ConnectFailure reason);

  Stage m_stage = Stage::Closed;
  QTcpSocket* m_socket = nullptr;  // One for each attempt.
  std::optional<SocksHandshake> m_handshake;
  MessageStream m_stream;
  QTimer m_timeout;
};

}  // namespace hall
