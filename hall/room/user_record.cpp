#include "hall/room/user_record.h"

#include <algorithm>

#include "hall/net/lobby_message.h"

namespace hall {
namespace {

constexpr std::size_t kLongestUserName = 20;
constexpr std::size_t kLongestChineseName = 35;

std::string_view CutUtf8(std::string_view text, std::size_t maxBytes) {
  std::size_t end = std::min(maxBytes, text.size());
  while (end > 0 && end < text.size() && (text[end] & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// A name is followed by the separator, one byte of data and one unused byte.
void TakeNameAndByte(std::string_view& text, std::size_t maxBytes, std::string& name, char& byte) {
  const std::size_t end = std::min(text.find(kFieldSeparator), text.size());
  if (end < text.size()) name = CutUtf8(text.substr(0, end), maxBytes);
  if (end + 1 < text.size()) byte = text[end + 1];
  text.remove_prefix(std::min(end + 3, text.size()));
}

}  // namespace

void ParseUserFields(std::string_view text, UserRecord& user) {
  TakeNameAndByte(text, kLongestUserName, user.userName, user.figure);
  TakeNameAndByte(text, kLongestChineseName, user.chineseName, user.kickRight);
  ParseResults(text, user);
}

void ParseResults(std::string_view text, UserRecord& user) {
  for (int* number : {&user.score, &user.wins, &user.losses, &user.draws}) *number = TakeNumber(text).value_or(0);
}

}  // namespace hall
