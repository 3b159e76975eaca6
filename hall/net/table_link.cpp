#include "hall/net/table_link.h"

#include <map>

#include "hall/net/trailed_message.h"
#include "platform/process.h"

namespace hall {
namespace {

using platform::LinkError;

// What the user is given to quote.
const std::map<LinkError, int> kErrorNumbers{{LinkError::Busy, 2},
                                             {LinkError::InvalidParameter, 6},
                                             {LinkError::NoConversation, 8},
                                             {LinkError::ServerDied, 14}};

}  // namespace

TableLink::TableLink() : m_service([this](const QByteArray& data) { TableLinkServerCallback(data); }) {}

bool TableLink::StartServer(const QString& prefix) {
  m_prefix = prefix;
  return m_service.Register(m_prefix + "srv");
}

bool TableLink::StartTableProgram(const QString& program) {
  const QString service = m_prefix + "cli";
  const QString topic = "system";
  const std::optional<qint64> process = platform::StartProgram(".", program, {m_prefix});
  return process ? m_tableConversation.ConnectToStarted(*process, service, topic)
                 : m_tableConversation.Connect(service, topic);
}

void TableLink::SendToTable(std::string_view text) {
  const LinkError error = m_tableConversation.Execute(QByteArray(text.data(), std::ssize(text)).append('\0'));
  if (error != LinkError::None) emit SendFailed(kErrorNumbers.at(error));
}

void TableLink::TableLinkServerCallback(const QByteArray& data) {
  if (const std::optional<std::string> message = CheckTableMessage(data.toStdString())) {
    emit MessageForServer(*message);
  } else {
    emit BadMessage();
  }
}

}  // namespace hall
