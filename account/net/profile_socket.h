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
  // It fails as Unreachable if there is no answer after `patience`.
  CProfileSocket(const QString& host, std::uint16_t port, ProfileChangeRequest request,
                 std::chrono::milliseconds patience = std::chrono::seconds(15));
  ~CProfileSocket() override;

 signals:
  void Sent();
  void Replied(account::ProfileReplyCode code);
  void Failed(account::ProfileFailure reason);

 private:
  void OnConnected();
  bool SendFramed(const std::string& text);
  void OnReceive();
  void OnClose();
  void Fail(ProfileFailure reason);
  void Close();

  ProfileChangeRequest m_request;
  ReplyReader m_reader;
  bool m_isSent = false;
  QTcpSocket m_socket;
  QTimer m_timeout;  // Runs for as long as the request is under way.
};

}  // namespace account
