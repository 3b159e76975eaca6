#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// How two programs of one user talk to each other: one offers a service under a name, the other opens a conversation
// with it and sends execute transactions, each of which is acknowledged. For both directions, each offers a service.
//
// Callbacks come from the event loop, in order of arrival and never from inside a socket's own handler. So one may
// open a message box (the next ones are delivered meanwhile) or destroy the object that called it.
namespace platform {

inline constexpr qsizetype kMaxTransactionBytes = 65535;

class LinkService : public QObject {
 public:
  // A transaction is acknowledged when `execute` returns.
  explicit LinkService(std::function<void(const QByteArray& data)> execute);
  ~LinkService() override;

  // Offers the service in place of any earlier one, for one topic or, without it, for all. False when a running
  // program offers it already, or the user has no private folder for sockets.
  [[nodiscard]] bool Register(const QString& service, const QString& topic = {});

 private:
  void Accept(QLocalSocket* socket);
  void TakeTransactions(QLocalSocket* socket);

  std::function<void(const QByteArray&)> m_execute;
  std::unique_ptr<QLocalServer> m_server;
};

enum class LinkError {
  None,
  Busy,              // The service has left too many transactions unacknowledged.
  InvalidParameter,  // The data is longer than kMaxTransactionBytes.
  NoConversation,
  ServerDied,  // The service has gone, and `disconnected` is yet to be called.
};

class LinkConversation : public QObject {
 public:
  // `disconnected` is called when the service ends the conversation, but not after Disconnect.
  explicit LinkConversation(std::function<void()> disconnected = {});
  ~LinkConversation() override;

  // Opens a conversation in place of any earlier one. It does not wait: false when the service is not there.
  [[nodiscard]] bool Connect(const QString& service, const QString& topic);

  // Connect for a program that has just been started. Blocks until its service is there, it has ended, or `limit` has
  // passed.
  [[nodiscard]] bool ConnectToStarted(qint64 processId, const QString& service, const QString& topic,
                                      std::chrono::milliseconds limit = std::chrono::seconds(5));

  void Disconnect();
  bool IsConnected() const { return m_socket != nullptr; }

  // Sends the bytes as they are, without waiting for the acknowledgement.
  LinkError Execute(QByteArrayView data);
  int Unacknowledged() const { return m_unacknowledged; }

 private:
  bool ConnectTo(const QString& path);

  std::function<void()> m_disconnected;
  std::unique_ptr<QLocalSocket> m_socket;
  int m_unacknowledged = 0;
};

}  // namespace platform
