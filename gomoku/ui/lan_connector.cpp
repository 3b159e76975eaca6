#include "gomoku/ui/lan_connector.h"

#include <QHostInfo>
#include <QNetworkProxy>
#include <utility>

#include "platform/installation.h"

namespace gomoku {
namespace {

constexpr int kBacklog = 4;

// A firewall may swallow an attempt instead of refusing it.
constexpr std::chrono::seconds kPatiencePerPort{5};

}  // namespace

LanConnector::LanConnector()
    : m_port(platform::InstallationSetting("GOMOKU_PORT").toUShort()),
      m_sparePort(platform::InstallationSetting("GOMOKU_SPARE_PORT").toUShort()) {
  m_server.setProxy(QNetworkProxy::NoProxy);
  m_server.setListenBacklogSize(kBacklog);
  connect(&m_server, &QTcpServer::newConnection, this, &LanConnector::OnPeerArrived);
  connect(&m_server, &QTcpServer::acceptError, this, [this] {
    StopWaiting();
    emit Failed("accept()", "Error occured!");
  });
  m_patience.setSingleShot(true);
  m_patience.callOnTimeout(this, &LanConnector::TryNextPort);
}

void LanConnector::WaitForPeer() {
  if (m_server.listen(QHostAddress::AnyIPv4, m_port)) return;
  const bool lacksPrivilege = m_server.serverError() == QAbstractSocket::SocketAccessError;
  if (lacksPrivilege && m_server.listen(QHostAddress::AnyIPv4, m_sparePort)) return;

  const QString error = QString("%1 is the error").arg(static_cast<int>(m_server.serverError()));
  switch (m_server.serverError()) {
    case QAbstractSocket::UnsupportedSocketOperationError:
    case QAbstractSocket::SocketResourceError:
      return emit Failed("网络故障!", "错误");
    case QAbstractSocket::AddressInUseError:
    case QAbstractSocket::SocketAccessError:
    case QAbstractSocket::SocketAddressNotAvailableError:
      return emit Failed(error, "创建错误");
    default:
      return emit Failed(error, "listen(sock) failed");
  }
}

void LanConnector::OnPeerArrived() {
  QTcpSocket* socket = m_server.nextPendingConnection();
  StopWaiting();
  emit Connected(socket);
}

void LanConnector::ConnectTo(const QString& computerName) {
  QHostInfo::lookupHost(computerName, this, &LanConnector::OnNameResolved);
}

void LanConnector::OnNameResolved(const QHostInfo& host) {
  for (const QHostAddress& address : host.addresses()) {
    if (address.protocol() != QAbstractSocket::IPv4Protocol) continue;
    m_address = address;
    m_portsToTry = {m_port, m_sparePort};
    return TryNextPort();
  }
  emit Failed("输入的计算机名不存在!", "错误");
}

void LanConnector::TryNextPort() {
  m_patience.stop();
  delete std::exchange(m_attempt, nullptr);
  if (m_portsToTry.isEmpty()) return emit Failed("对方未创建游戏!", "错误");

  m_attempt = new QTcpSocket(this);
  m_attempt->setProxy(QNetworkProxy::NoProxy);
  // By way of the timer, because a socket cannot be deleted from its own signal.
  connect(m_attempt, &QTcpSocket::errorOccurred, this, [this] { m_patience.start(0); });
  connect(m_attempt, &QTcpSocket::connected, this, [this] {
    m_patience.stop();
    m_attempt->disconnect(this);
    emit Connected(std::exchange(m_attempt, nullptr));
  });
  m_patience.start(kPatiencePerPort);
  m_attempt->connectToHost(m_address, m_portsToTry.takeFirst());
}

}  // namespace gomoku
