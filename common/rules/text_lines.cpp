#include "common/rules/text_lines.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

namespace common {

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(text.size(), line.size() + 1));
  return line;
}

std::string_view CutGbk(std::string_view text, std::size_t maxBytes) {
  const std::size_t limit = std::min(maxBytes, text.size());
  std::size_t end = 0;
  while (end < limit) {
    const std::size_t next = end + (IsGbkLeadByte(text[end]) ? 2 : 1);
    if (next > limit) break;
    end = next;
  }
  return text.substr(0, end);
}

std::string_view TrimEnd(std::string_view text) { return text.substr(0, text.find_last_not_of(" \t\r\n") + 1); }

int LeadingNumber(std::string_view text) {
  return static_cast<int>(std::clamp<long>(std::strtol(std::string(text).c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

}  // namespace common
