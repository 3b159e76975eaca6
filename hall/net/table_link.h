#pragma once

#include <QObject>
#include <string>
#include <string_view>

#include "platform/local_link.h"

namespace hall {

// The channel between the hall and the table program of the user's room. Each offers a service to the other, and both
// names begin with a prefix that the table program gets as its argument.
class TableLink : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kUsualPrefix = "kq";

  TableLink();

  // Offers the hall's service. The prefix holds from now on even if that fails.
  [[nodiscard]] bool StartServer(const QString& prefix);

  // Starts the program and waits until its service is there, it has ended, or a few seconds have passed.
  [[nodiscard]] bool StartTableProgram(const QString& program);

  bool HasConversation() const { return m_tableConversation.IsConnected(); }

  // Sends the text and a NUL.
  void SendToTable(std::string_view text);

 signals:
  // A table program's message, checked and without its trailer.
  void MessageForServer(const std::string& message);

  void BadMessage();

  // `errorNumber` is for the user to quote.
  void SendFailed(int errorNumber);

 private:
  void TableLinkServerCallback(const QByteArray& data);

  QString m_prefix = kUsualPrefix;
  platform::LinkService m_service;
  platform::LinkConversation m_tableConversation;
};

}  // namespace hall
