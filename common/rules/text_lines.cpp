#include "common/rules/text_lines.h"

#include <algorithm>
#include <climits>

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

std::optional<int> ReadLeadingNumber(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  if (digits.empty()) return std::nullopt;

  // Any longer number reads as one of the limits.
  constexpr long long kLargestMagnitude = -static_cast<long long>(INT_MIN);
  long long magnitude = 0;
  for (const char digit : digits) magnitude = std::min(magnitude * 10 + (digit - '0'), kLargestMagnitude);
  return static_cast<int>(std::clamp<long long>(negative ? -magnitude : magnitude, INT_MIN, INT_MAX));
}

}  // namespace common
