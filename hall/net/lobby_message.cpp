#include "hall/net/lobby_message.h"

#include <algorithm>
#include <charconv>

namespace hall {
namespace {

// A byte has this many values besides NUL.
constexpr int kByteValues = 255;

}  // namespace

bool IsOneField(std::string_view text) {
  return std::ranges::none_of(text, [](char byte) { return byte == kFieldSeparator || byte == '\0'; });
}

char EncodeSmallNumber(int number) { return static_cast<char>(number + 1); }

int DecodeSmallNumber(char byte) { return static_cast<unsigned char>(byte) - 1; }

std::string EncodeUserId(int id) { return {EncodeSmallNumber(id / kByteValues), EncodeSmallNumber(id % kByteValues)}; }

int DecodeUserId(char high, char low) { return DecodeSmallNumber(high) * kByteValues + DecodeSmallNumber(low); }

std::size_t NextComma(std::string_view text) { return std::min(text.find(','), text.size()); }

std::optional<int> TakeNumber(std::string_view& text) {
  std::string_view field = text.substr(0, NextComma(text));
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
  int number = 0;
  const bool isNumber = std::from_chars(field.data(), field.data() + field.size(), number).ec == std::errc();
  return isNumber ? std::optional(number) : std::nullopt;
}

QString Utf8ToAnsi(std::string_view bytes) { return QString::fromUtf8(bytes.data(), std::ssize(bytes)); }

std::string AnsiToUtf8(const QString& text) { return text.toStdString(); }

}  // namespace hall
