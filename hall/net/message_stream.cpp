#include "hall/net/message_stream.h"

namespace hall {

void MessageStream::Append(std::string_view bytes) {
  for (const char byte : bytes) {
    const bool fits = m_carry.size() <= kLongestMessage;
    if (byte != '\0') {
      if (fits) m_carry += byte;
      continue;
    }
    if (fits && !m_carry.empty()) m_messages.push_back({static_cast<unsigned char>(m_carry[0]), m_carry.substr(1)});
    m_carry.clear();
  }
}

std::optional<LobbyMessage> MessageStream::Take() {
  if (m_messages.empty()) return std::nullopt;
  LobbyMessage message = std::move(m_messages.front());
  m_messages.pop_front();
  return message;
}

}  // namespace hall
