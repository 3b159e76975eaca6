#include "platform/local_link.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

// On the socket a transaction is its length in two bytes, high byte first, and its data. The answer is one byte.
namespace platform {
namespace {

constexpr qsizetype kHeaderBytes = 2;
constexpr char kAcknowledgement = 0x06;
constexpr int kMaxUnacknowledged = 10000;
constexpr int kPollMilliseconds = 10;

// In a folder that only this user can enter. Names are hashed because they may hold any character, while a socket's
// path must be short.
QString SocketPath(const QString& service, const QString& topic) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) return {};
  const QByteArray hash =
      QCryptographicHash::hash(service.toUtf8() + '\0' + topic.toUtf8(), QCryptographicHash::Sha256);
  return folder + "/lanchuan-" + QString::fromLatin1(hash.toHex().left(16));
}

std::unique_ptr<QLocalSocket> OpenSocket(const QString& path) {
  auto socket = std::make_unique<QLocalSocket>();
  socket->connectToServer(path);
  if (socket->state() != QLocalSocket::ConnectedState) return nullptr;
  return socket;
}

// A process that has ended may stay listed, as a zombie, until its parent takes note.
bool IsRunning(qint64 processId) {
  QFile status(QString("/proc/%1/status").arg(processId));
  return status.open(QFile::ReadOnly) && !status.readAll().contains("\nState:\tZ");
}

}  // namespace

LinkService::LinkService(std::function<void(const QByteArray&)> execute) : m_execute(std::move(execute)) {}

LinkService::~LinkService() = default;

bool LinkService::Register(const QString& service, const QString& topic) {
  m_server.reset();
  const QString path = SocketPath(service, topic);
  if (path.isEmpty() || OpenSocket(path)) return false;
  QLocalServer::removeServer(path);  // Left by a program that crashed.

  m_server = std::make_unique<QLocalServer>();
  connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) Accept(socket);
  });
  return m_server->listen(path);
}

void LinkService::Accept(QLocalSocket* socket) {
  connect(socket, &QLocalSocket::readyRead, this, [this, socket] { TakeTransactions(socket); });
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

void LinkService::TakeTransactions(QLocalSocket* socket) {
  while (socket->bytesAvailable() >= kHeaderBytes) {
    const qsizetype size = qFromBigEndian<quint16>(socket->peek(kHeaderBytes).constData());
    if (socket->bytesAvailable() < kHeaderBytes + size) return;
    const QByteArray data = socket->read(kHeaderBytes + size).mid(kHeaderBytes);
    const auto deliver = [execute = m_execute, data, sender = QPointer(socket)] {
      execute(data);
      if (sender && sender->state() == QLocalSocket::ConnectedState) sender->putChar(kAcknowledgement);
    };
    QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
  }
}

LinkConversation::LinkConversation(std::function<void()> disconnected) : m_disconnected(std::move(disconnected)) {}

LinkConversation::~LinkConversation() { Disconnect(); }

bool LinkConversation::Connect(const QString& service, const QString& topic) {
  Disconnect();
  return ConnectTo(SocketPath(service, topic)) || ConnectTo(SocketPath(service, {}));
}

bool LinkConversation::ConnectToStarted(qint64 processId, const QString& service, const QString& topic,
                                        std::chrono::milliseconds limit) {
  const QDeadlineTimer deadline(limit);
  while (IsRunning(processId) && !deadline.hasExpired()) {
    if (Connect(service, topic)) return true;
    QThread::msleep(kPollMilliseconds);
  }
  return Connect(service, topic);
}

bool LinkConversation::ConnectTo(const QString& path) {
  m_socket = OpenSocket(path);
  if (!m_socket) return false;
  QLocalSocket* socket = m_socket.get();
  connect(socket, &QLocalSocket::readyRead, this,
          [this, socket] { m_unacknowledged -= static_cast<int>(socket->readAll().count(kAcknowledgement)); });
  const auto end = [this, ended = QPointer(socket)] {
    if (!ended) return;
    Disconnect();
    if (const auto disconnected = m_disconnected) disconnected();
  };
  connect(socket, &QLocalSocket::disconnected, this, end, Qt::QueuedConnection);
  return true;
}

void LinkConversation::Disconnect() {
  if (m_socket) m_socket->disconnect(this);
  m_socket.reset();
  m_unacknowledged = 0;
}

LinkError LinkConversation::Execute(QByteArrayView data) {
  if (!m_socket) return LinkError::NoConversation;
  if (m_socket->state() != QLocalSocket::ConnectedState) return LinkError::ServerDied;
  if (data.size() > kMaxTransactionBytes) return LinkError::InvalidParameter;
  if (m_unacknowledged >= kMaxUnacknowledged) return LinkError::Busy;

  QByteArray frame(kHeaderBytes, '\0');
  qToBigEndian(static_cast<quint16>(data.size()), frame.data());
  m_socket->write(frame.append(data));
  m_socket->flush();  // The caller may be about to end.
  if (m_socket->state() != QLocalSocket::ConnectedState) return LinkError::ServerDied;
  ++m_unacknowledged;
  return LinkError::None;
}

}  // namespace platform
