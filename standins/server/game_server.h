#pragma once

#include <QTcpServer>
#include <map>

#include "hall/net/message_stream.h"
#include "standins/server/accounts.h"
#include "standins/server/lobby.h"

namespace standins {

// The game server's door: it takes connections, checks logins and profile changes, and hands the rest to the lobby.
// A login without a password is a guest's; the first one with a password makes the account.
class GameServer : public QTcpServer {
 public:
  // Only a hall that shows `verifyByte` is of the right version.
  GameServer(hall::RoomFile rooms, const QString& accountsPath, char verifyByte);

 private:
  struct Connection {
    QTcpSocket* socket = nullptr;
    hall::MessageStream stream;
  };

  void Accept(QTcpSocket* socket);
  void Receive(int id);
  Reply LogIn(int id, const std::string& payload);
  Reply ChangeProfile(const std::string& text);
  void Send(int id, Reply reply, const std::string& payload = {});

  Accounts m_accounts;
  Lobby m_lobby;
  char m_verifyByte;
  std::map<int, Connection> m_connections;  // By the id that the user has once he is logged in.
};

}  // namespace standins
