#include "hall/net/lobby_message.h"

#include <algorithm>

#include "common/rules/text_lines.h"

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
  const std::string_view field = text.substr(0, NextComma(text));
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return common::ReadLeadingNumber(field);
}

QString Utf8ToAnsi(std::string_view bytes) { return QString::fromUtf8(bytes.data(), std::ssize(bytes)); }

std::string AnsiToUtf8(const QString& text) { return text.toStdString(); }

}  // namespace hall
