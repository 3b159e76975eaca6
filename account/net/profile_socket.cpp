#include "account/net/profile_socket.h"

#include <QNetworkProxy>

#include "hall/net/resolve_host.h"
#include "hall/net/trailed_message.h"

namespace account {
namespace {

constexpr std::chrono::seconds kLongestConnecting{15};

}  // namespace

CProfileSocket::CProfileSocket(const QString& host, std::uint16_t port, ProfileChangeRequest request,
                               std::chrono::milliseconds patience)
    : m_request(std::move(request)), m_patience(patience) {
  m_socket.setProxy(QNetworkProxy::NoProxy);
  connect(&m_socket, &QTcpSocket::connected, this, &CProfileSocket::OnConnected);
  connect(&m_socket, &QTcpSocket::readyRead, this, &CProfileSocket::OnReceive);
  connect(&m_socket, &QTcpSocket::errorOccurred, this, &CProfileSocket::OnClose);
  m_timeout.callOnTimeout(this, &CProfileSocket::OnTimeout);
  m_timeout.setSingleShot(true);
  m_timeout.start(kLongestConnecting);

  hall::ResolveHost(host, this, [this, port](const QHostAddress& address) {
    if (!m_timeout.isActive()) return;
    if (address.isNull()) return Fail(ProfileFailure::Unreachable);
    m_socket.connectToHost(address, port);
  });
}

CProfileSocket::~CProfileSocket() { Close(); }

void CProfileSocket::OnConnected() {
  const std::optional<std::string> text = m_request.Text();
  m_isSent = text && SendFramed(*text);
  if (!m_isSent) return Fail(ProfileFailure::NotSent);
  m_timeout.start(m_patience);
  emit Sent();
}

bool CProfileSocket::SendFramed(const std::string& text) {
  const QByteArray packet = QByteArray::fromStdString(hall::TrailedMessage(text) + '\0');
  return m_socket.write(packet) == packet.size();
}

void CProfileSocket::OnReceive() {
  const std::optional<ProfileReplyCode> code = m_reader.Read(m_socket.readAll().toStdString());
  if (!code) return;
  Close();
  emit Replied(*code);
}

void CProfileSocket::OnClose() {
  if (m_isSent) return Fail(ProfileFailure::ClosedByServer);
  Fail(m_socket.error() == QTcpSocket::SocketResourceError ? ProfileFailure::NoSocket : ProfileFailure::Unreachable);
}

void CProfileSocket::OnTimeout() {
  if (!m_isSent) return Fail(ProfileFailure::Unreachable);
  emit Overdue();
}

void CProfileSocket::Fail(ProfileFailure reason) {
  Close();
  emit Failed(reason);
}

void CProfileSocket::Close() {
  m_timeout.stop();
  m_socket.disconnect(this);
  m_socket.abort();
}

}  // namespace account
