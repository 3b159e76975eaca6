#include "hall/files/line_reader.h"

#include <algorithm>

#include "common/rules/text_lines.h"
#include "platform/data_protection.h"
#include "platform/gbk.h"
#include "platform/text_file.h"

namespace hall {
namespace {

constexpr std::size_t kLongestLine = 80;

// On disk this becomes CR CR LF, as the hall's files have always ended their lines.
constexpr auto kLineEnd = "\r\n";

// No plain password begins like this: the first byte cannot be typed.
constexpr std::string_view kProtectedMark = "\1protected:";

QString Trimmed(std::string_view line) {
  return platform::FromGbk(line.substr(0, line.find_last_not_of(" \t\r\v\f") + 1));
}

}  // namespace

std::optional<LineReader> LineReader::Open(const QString& path) {
  std::optional<std::string> text = platform::ReadTextFile(path);
  return text ? std::optional(LineReader(std::move(*text))) : std::nullopt;
}

void LineReader::Advance(std::size_t maxBytes) {
  if (AtEnd()) return;
  std::string_view piece = std::string_view(m_text).substr(m_position, maxBytes);
  piece = piece.substr(0, piece.find('\n'));
  m_line = piece.substr(0, std::min(piece.find('\r'), piece.find('\0')));
  m_position += piece.size();

  const std::size_t lineEnd = m_text.find_first_not_of('\r', m_position);
  if (lineEnd == std::string::npos) {
    m_position = m_text.size();
  } else if (m_text[lineEnd] == '\n') {
    m_position = lineEnd + 1;
  } else {
    m_position = lineEnd;
  }
}

const std::string& LineReader::ReadLine() {
  Advance(kLongestLine);
  return m_line;
}

QString LineReader::ReadText() { return Trimmed(ReadLine()); }

int LineReader::ReadNumber() { return common::LeadingNumber(ReadLine()); }

QString LineReader::ReadPassword() {
  if (!std::string_view(m_text).substr(m_position).starts_with(kProtectedMark)) return ReadText();
  Advance(std::string::npos);
  return platform::FromGbk(platform::UnprotectData(m_line.substr(kProtectedMark.size())).value_or(""));
}

std::string TextLine(const QString& text) {
  std::string line = platform::ToGbk(text);
  // A pasted line break or end-of-file mark would shift every later value.
  std::erase_if(line, [](char byte) { return byte == '\r' || byte == '\n' || byte == '\x1A'; });
  return line + kLineEnd;
}

std::string PasswordLine(const QString& password) {
  if (password.isEmpty()) return kLineEnd;
  const std::optional<std::string> sealed = platform::ProtectData(platform::ToGbk(password));
  return sealed ? std::string(kProtectedMark) + *sealed + kLineEnd : kLineEnd;
}

}  // namespace hall
