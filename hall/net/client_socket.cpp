#include "hall/net/client_socket.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <utility>

#include "hall/net/resolve_host.h"

namespace hall {
namespace {

constexpr int kReceiveBufferSize = 32768;
constexpr qint64 kLargestBacklog = 1 << 20;

}  // namespace

CClientSocket::CClientSocket(std::chrono::milliseconds patience) {
  m_timeout.setSingleShot(true);
  m_timeout.setInterval(patience);
  m_timeout.callOnTimeout(this, &CClientSocket::OnClose);
}

CClientSocket::~CClientSocket() { Close(); }

void CClientSocket::ConnectServer(const QString& host, std::uint16_t port, const ProxySettings& proxy) {
  Close();
  m_stage = Stage::Connecting;
  m_socket = new QTcpSocket(this);
  m_socket->setProxy(QNetworkProxy::NoProxy);
  connect(m_socket, &QTcpSocket::connected, this, &CClientSocket::OnConnected);
  connect(m_socket, &QTcpSocket::readyRead, this, &CClientSocket::OnReceive);
  connect(m_socket, &QTcpSocket::errorOccurred, this, &CClientSocket::OnClose);
  m_timeout.start();
  ResolveHost(host, m_socket, [=, this, attempt = m_socket](const QHostAddress& address) {
    if (attempt == m_socket) OnResolved(address, port, proxy);
  });
}

void CClientSocket::Close() {
  m_stage = Stage::Closed;
  m_timeout.stop();
  m_stream = {};
  if (QTcpSocket* socket = std::exchange(m_socket, nullptr)) {
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();  // We may be inside one of its signals.
  }
}

bool CClientSocket::SendPacket(std::string_view text) {
  if (m_stage != Stage::Messages || m_socket->bytesToWrite() > kLargestBacklog) return false;
  const QByteArray packet = QByteArray(text.data(), std::ssize(text)) + '\0';
  return m_socket->write(packet) == packet.size();
}

void CClientSocket::OnResolved(const QHostAddress& address, std::uint16_t port, const ProxySettings& proxy) {
  const bool direct = proxy.type == ProxyType::None;
  if (address.isNull() || !(direct || std::in_range<std::uint16_t>(proxy.port))) {
    return Fail(ConnectFailure::Unreachable);
  }
  m_handshake.emplace(proxy, address.toIPv4Address(), port);
  m_socket->connectToHost(direct ? address.toString() : proxy.host, direct ? port : proxy.port, QIODevice::ReadWrite,
                          QAbstractSocket::IPv4Protocol);
}

void CClientSocket::OnConnected() {
  m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kReceiveBufferSize);
  if (m_socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt() < kReceiveBufferSize) {
    return Fail(ConnectFailure::NoReceiveBuffer);
  }
  m_stage = Stage::Handshake;
  ContinueHandshake();
}

void CClientSocket::OnReceive() {
  const std::string bytes = m_socket->readAll().toStdString();
  if (m_stage == Stage::Handshake) {
    m_handshake->ProxyReply(bytes);
    ContinueHandshake();
  } else {
    m_stream.Append(bytes);
    DeliverMessages();
  }
}

void CClientSocket::OnClose() {
  if (m_stage == Stage::Handshake) return Fail(ConnectFailure::ProxyRefused);
  if (m_stage == Stage::Connecting) {
    const bool outOfSockets = m_socket->error() == QAbstractSocket::SocketResourceError;
    return Fail(outOfSockets ? ConnectFailure::NoSocket : ConnectFailure::Unreachable);
  }
  Close();
  emit Lost();
}

void CClientSocket::ContinueHandshake() {
  switch (m_handshake->State()) {
    case ProxyState::Refused:
      return Fail(ConnectFailure::ProxyRefused);
    case ProxyState::AuthenticationRefused:
      return Fail(ConnectFailure::ProxyLoginRefused);
    default:
      m_socket->write(QByteArray::fromStdString(m_handshake->TakeRequest()));
  }
  if (m_handshake->State() != ProxyState::Connected) return;

  m_stage = Stage::Messages;
  m_timeout.stop();
  m_stream.Append(m_handshake->TakeSurplus());
  emit Connected();
  DeliverMessages();
}

void CClientSocket::DeliverMessages() {
  // One at a time from the queue, so the server's order holds even if a handler runs the event loop.
  while (const std::optional<LobbyMessage> message = m_stream.Take()) emit Received(*message);
}

void CClientSocket::Fail(ConnectFailure reason) {
  Close();
  emit ConnectFailed(reason);
}

}  // namespace hall
