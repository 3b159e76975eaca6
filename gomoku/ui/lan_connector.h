#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class QHostInfo;

namespace gomoku {

// Makes the connection between two players, from either end, without blocking. The game's port is one that only a
// privileged program may listen on here, so there is a spare one.
class LanConnector : public QObject {
  Q_OBJECT

 public:
  LanConnector();

  void WaitForPeer();
  bool IsWaitingForPeer() const { return m_server.isListening(); }
  void StopWaiting() { m_server.close(); }

  void ConnectTo(const QString& computerName);

 signals:
  // The receiver takes the socket over by becoming its parent.
  void Connected(QTcpSocket* socket);
  void Failed(const QString& text, const QString& caption);

 private:
  void OnPeerArrived();
  void OnNameResolved(const QHostInfo& host);
  void TryNextPort();

  quint16 m_port;
  quint16 m_sparePort;
  QTcpServer m_server;
  QHostAddress m_address;
  QList<quint16> m_portsToTry;
  QTcpSocket* m_attempt = nullptr;
  QTimer m_patience;
};

}  // namespace gomoku
