#pragma once

#include <QAbstractSocket>
#include <optional>

#include "gomoku/rules/lan_game.h"

class QTcpSocket;
class QWidget;

namespace gomoku {

// A match over the network as the player meets it: it carries the messages, asks the questions and tells the news.
class LanSession : public QObject {
  Q_OBJECT

 public:
  LanSession(QWidget* window, WZ& game);
  ~LanSession() override;

  // Both take over a connected socket. The host's match begins when the guest has announced itself.
  void Host(QTcpSocket* socket);
  std::optional<QAbstractSocket::SocketError> Join(QTcpSocket* socket, const QString& peerName, bool renju);

  void Disconnect();

  // Asks first.
  void NetResign();

  LanGame& Game() { return m_lanGame; }
  QString PeerName() const;
  static QString LocalName();

 signals:
  // The game is no longer as it is shown.
  void Changed();

 private:
  void Adopt(QTcpSocket* socket);
  void CloseSocket();
  bool IsConnected() const;
  void Send(const LanMessage& message);
  void NetReceive();
  void Tell(const LanGame::News& news);

  QWidget* m_window;
  LanGame m_lanGame;
  QTcpSocket* m_socket = nullptr;
  LanMessageReader m_reader;
  bool m_receiving = false;
};

}  // namespace gomoku
