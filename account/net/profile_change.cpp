#include "account/net/profile_change.h"

#include "hall/net/lobby_message.h"
#include "platform/gbk.h"

namespace account {

std::optional<std::string> ProfileChangeRequest::Text() const {
  constexpr char kCommand = 0x17;
  std::string text(1, kCommand);
  for (const QString& field : {userName, oldPassword, newPassword, nickname, QString(isMale ? "1" : "2"), email}) {
    const std::string bytes = platform::ToGbk(field);
    if (!hall::IsOneField(bytes)) return std::nullopt;
    text += bytes + hall::kFieldSeparator;
  }
  return text;
}

std::optional<ProfileReplyCode> ReplyReader::Read(std::string_view bytes) {
  for (bool isFirst = true; !bytes.empty(); isFirst = false) {
    const std::size_t end = bytes.find('\0');
    const bool isEnded = end != std::string_view::npos;
    const std::string_view rest = isEnded ? bytes.substr(end + 1) : std::string_view();
    const bool isGreeting = m_inMarkup || bytes.front() == '<' || (isFirst && !rest.empty());
    if (!isGreeting) return static_cast<ProfileReplyCode>(bytes.front());
    m_inMarkup = !isEnded;
    bytes = rest;
  }
  return std::nullopt;
}

}  // namespace account
