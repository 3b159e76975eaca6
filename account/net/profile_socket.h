#pragma once

#include <QTcpSocket>
#include <QTimer>
#include <chrono>

#include "account/net/profile_change.h"

namespace account {

enum class ProfileFailure { NoSocket, Unreachable, NotSent, ClosedByServer };

// One request to the game server, on a connection of its own. It ends with Replied or Failed, and is closed by then.
class CProfileSocket : public QObject {
  Q_OBJECT

 public:
  CProfileSocket(const QString& host, std::uint16_t port, ProfileChangeRequest request,
                 std::chrono::milliseconds patience = std::chrono::seconds(15));
  ~CProfileSocket() override;

 signals:
  void Sent();

  // Sent, and still unanswered after `patience`. It goes on waiting, since the server may yet make the change.
  void Overdue();

  void Replied(account::ProfileReplyCode code);
  void Failed(account::ProfileFailure reason);

 private:
  void OnConnected();
  bool SendFramed(const std::string& text);
  void OnReceive();
  void OnClose();
  void OnTimeout();
  void Fail(ProfileFailure reason);
  void Close();

  ProfileChangeRequest m_request;
  std::chrono::milliseconds m_patience;
  ReplyReader m_reader;
  bool m_isSent = false;
  QTcpSocket m_socket;
  QTimer m_timeout;  // For the connection first, then for the answer.
};

}  // namespace account
