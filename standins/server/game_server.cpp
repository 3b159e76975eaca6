#include "standins/server/game_server.h"

#include <QTcpSocket>

#include "hall/net/client_messages.h"
#include "hall/net/trailed_message.h"
#include "platform/gbk.h"

namespace standins {
namespace {

constexpr std::size_t kMaxConnections = 500;
constexpr qint64 kLargestBacklog = 1 << 20;
constexpr int kLongestNickname = 32;

std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  for (const QByteArray& field : QByteArray::fromStdString(text).split(hall::kFieldSeparator)) {
    fields.push_back(field.toStdString());
  }
  return fields;
}

}  // namespace

GameServer::GameServer(hall::RoomFile rooms, const QString& accountsPath, char verifyByte)
    : m_accounts(accountsPath),
      m_lobby(std::move(rooms), std::bind_front(&GameServer::Send, this)),
      m_verifyByte(verifyByte) {
  connect(this, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = nextPendingConnection()) Accept(socket);
  });
}

void GameServer::Accept(QTcpSocket* socket) {
  if (m_connections.size() >= kMaxConnections) return socket->deleteLater();
  int id = 1;
  while (m_connections.contains(id)) ++id;
  m_connections[id].socket = socket;

  connect(socket, &QTcpSocket::readyRead, this, [this, id] { Receive(id); });
  const auto forget = [this, id, socket] {
    m_lobby.LogOut(id);
    m_connections.erase(id);
    socket->deleteLater();
  };
  // Queued, because Send may drop a connection while the lobby is going through its users.
  connect(socket, &QTcpSocket::disconnected, this, forget, Qt::QueuedConnection);
}

void GameServer::Receive(int id) {
  Connection& connection = m_connections.at(id);
  connection.stream.Append(connection.socket->readAll().toStdString());
  while (const std::optional<hall::LobbyMessage> message = connection.stream.Take()) {
    const auto request = static_cast<Request>(message->command);
    if (m_lobby.IsLoggedIn(id)) {
      m_lobby.Handle(id, *message);
    } else if (request == Request::Login) {
      Send(id, LogIn(id, message->payload));
    } else if (request == Request::ChangeProfile) {
      Send(id, ChangeProfile(message->Text()));
    }
  }
}

Reply GameServer::LogIn(int id, const std::string& payload) {
  enum Field { kVersionAndHost, kAddress, kName, kPassword, kCount };
  const std::vector<std::string> fields = Fields(payload);
  if (fields.size() != kCount || !fields[kVersionAndHost].starts_with(m_verifyByte)) return Reply::WrongVersion;
  const QString name = hall::Utf8ToAnsi(fields[kName]);
  const std::string& password = fields[kPassword];
  if (name.trimmed().isEmpty() || fields[kName].size() > hall::LoginRequest::kLongestName) return Reply::NoSuchUser;

  const std::optional<int> namesake = m_lobby.FindByName(name);
  std::optional<Profile> profile;
  if (m_accounts.Has(name)) {
    profile = m_accounts.Open(name, password);
    if (!profile) return Reply::WrongPassword;
  } else {
    if (namesake) return Reply::NameInUse;
    profile = password.empty() ? Profile{.nickname = name} : m_accounts.Create(name, password);
    if (!profile) return Reply::NoSuchUser;
  }
  if (namesake) {
    m_lobby.LogOut(*namesake);
    Send(*namesake, Reply::AccountUsedElsewhere);
  }
  m_lobby.LogIn(id, name, *profile);
  return Reply::LoginAccepted;
}

Reply GameServer::ChangeProfile(const std::string& text) {
  enum Field { kName, kOldPassword, kNewPassword, kNickname, kSex, kEmail, kEnd, kCount };
  const std::optional<std::string> request = hall::CheckTableMessage(text);
  if (!request || request->empty()) return Reply::ProfileMalformed;
  const std::vector<std::string> fields = Fields(request->substr(1));
  // The tool takes longer passwords than the hall does, and one of those would lock its owner out.
  if (fields.size() != kCount || fields[kNewPassword].size() > hall::LoginRequest::kLongestPassword ||
      fields[kNickname].size() > kLongestNickname) {
    return Reply::ProfileMalformed;
  }

  const QString name = platform::FromGbk(fields[kName]);
  std::optional<Profile> profile = m_accounts.Open(name, fields[kOldPassword]);
  if (!profile) return Reply::ProfileWrongLogin;
  if (!fields[kNickname].empty()) profile->nickname = platform::FromGbk(fields[kNickname]);
  if (!fields[kEmail].empty()) profile->email = platform::FromGbk(fields[kEmail]);
  profile->isMale = fields[kSex] == "1";
  const std::string& password = fields[fields[kNewPassword].empty() ? kOldPassword : kNewPassword];
  return m_accounts.Store(name, password, *profile) ? Reply::ProfileChanged : Reply::ProfileNotStored;
}

void GameServer::Send(int id, Reply reply, const std::string& payload) {
  QTcpSocket& socket = *m_connections.at(id).socket;
  if (socket.bytesToWrite() > kLargestBacklog) socket.abort();
  if (socket.state() != QTcpSocket::ConnectedState) return;
  socket.write(QByteArray::fromStdString(static_cast<char>(reply) + payload + '\0'));
}

}  // namespace standins
