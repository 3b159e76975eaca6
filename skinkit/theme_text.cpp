#include "skinkit/theme_text.h"

#include <algorithm>

#include "common/rules/text_lines.h"

namespace skinkit {

int ReadMbChar(std::string_view& text) {
  if (text.empty()) return 0;
  const int first = static_cast<unsigned char>(text[0]);
  const bool isPair = common::IsGbkLeadByte(text[0]) && text.size() > 1;
  const int character = isPair ? first << 8 | static_cast<unsigned char>(text[1]) : first;
  text.remove_prefix(isPair ? 2 : 1);
  return character;
}

void WriteMbChar(std::string& text, int character) {
  if (character > 0xFF) text += static_cast<char>(character >> 8);
  text += static_cast<char>(character);
}

std::string_view TrimSpaces(std::string_view text) {
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string GetToken(std::string_view& text, std::string_view delimiters) {
  std::string token;
  while (const int character = ReadMbChar(text)) {
    if (character < 0x80 && delimiters.find(static_cast<char>(character)) != std::string_view::npos) break;
    WriteMbChar(token, character);
  }
  return std::string(TrimSpaces(token));
}

QString GetPathDir(const QString& path) {
  return path.first(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

QString GetPathFileName(const QString& path) { return path.sliced(GetPathDir(path).size()); }

}  // namespace skinkit
