#include "gomoku/ui/lan_session.h"

#include <QScopedValueRollback>
#include <QSysInfo>
#include <QTcpSocket>
#include <utility>

#include "gomoku/ui/messages.h"
#include "platform/gbk.h"
#include "platform/message_box.h"

namespace gomoku {
namespace {

// What a peer sends beyond this has to wait on its own computer.
constexpr qint64 kReadBufferSize = 4096;

}  // namespace

LanSession::LanSession(QWidget* window, WZ& game)
    : m_window(window), m_lanGame(game, [this](const LanMessage& message) { Send(message); }) {}

LanSession::~LanSession() { CloseSocket(); }

// On one line, whatever the peer sent.
QString LanSession::PeerName() const { return platform::FromGbk(m_lanGame.PeerName()).simplified(); }

QString LanSession::LocalName() { return platform::CutToGbkBytes(QSysInfo::machineHostName(), kLongestComputerName); }

void LanSession::Host(QTcpSocket* socket) { Adopt(socket); }

std::optional<QAbstractSocket::SocketError> LanSession::Join(QTcpSocket* socket, const QString& peerName, bool renju) {
  Adopt(socket);
  m_lanGame.Enter(platform::ToGbk(LocalName()),
                  platform::ToGbk(platform::CutToGbkBytes(peerName, kLongestComputerName)), renju);
  if (IsConnected()) return std::nullopt;
  const QAbstractSocket::SocketError error = socket->error();
  Disconnect();
  return error;
}

void LanSession::Adopt(QTcpSocket* socket) {
  CloseSocket();
  m_reader = {};
  m_socket = socket;
  m_socket->setParent(this);
  m_socket->setReadBufferSize(kReadBufferSize);
  m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  // Queued, so that no message box opens in the middle of the socket's own work.
  connect(m_socket, &QTcpSocket::readyRead, this, &LanSession::NetReceive, Qt::QueuedConnection);
  connect(m_socket, &QTcpSocket::disconnected, this, &LanSession::NetReceive, Qt::QueuedConnection);
}

void LanSession::CloseSocket() {
  if (!m_socket) return;
  m_socket->disconnect(this);
  m_socket->close();
  std::exchange(m_socket, nullptr)->deleteLater();
}

void LanSession::Disconnect() {
  CloseSocket();
  m_lanGame.Leave();
  emit Changed();
}

bool LanSession::IsConnected() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }

void LanSession::Send(const LanMessage& message) {
  if (!IsConnected()) return;
  m_socket->write(QByteArray::fromStdString(EncodeLanMessage(message)));
  m_socket->flush();
}

void LanSession::NetResign() {
  if (platform::AskYesNo(m_window, "确实要认输吗?", "认输")) m_lanGame.NetResign();
}

void LanSession::NetReceive() {
  // A message box runs the event loop, so more can arrive while one message is still being told. It waits in the
  // socket for the loop below, which keeps the peer's order.
  if (m_receiving) return;
  const QScopedValueRollback receiving(m_receiving, true);

  for (char byte = 0; m_socket && m_socket->getChar(&byte);) {
    if (const auto message = m_reader.Take(byte)) Tell(m_lanGame.Receive(*message));
  }
  if (m_socket && !IsConnected()) {
    Disconnect();
    platform::ShowMessage(m_window, "连接已断!", "错误");
  }
}

void LanSession::Tell(const LanGame::News& news) {
  using Kind = LanGame::News::Kind;
  if (news.kind == Kind::Nothing) return;
  emit Changed();
  ReportFoul(m_window, news.foul, "你赢了。");
  if (news.kind == Kind::Resigned) {
    platform::ShowMessage(m_window, PeerName() + "认输。", "本局结束");
  } else if (news.kind == Kind::DrawRefused) {
    platform::ShowMessage(m_window, PeerName() + "不同意和棋。", "继续");
  } else if (news.kind == Kind::DrawOffered) {
    m_lanGame.AnswerDrawOffer(platform::AskYesNo(m_window, PeerName() + "求和,同意吗?", "求和"));
    emit Changed();
  }
}

}  // namespace gomoku
