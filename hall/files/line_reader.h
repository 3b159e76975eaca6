#pragma once

#include <QString>
#include <optional>
#include <string>

// The hall's text files hold one value a line, in GBK.
namespace hall {

// Hands out a file's lines. A line of more than 80 bytes counts as several, and past the end of the file the last line
// is given again: existing files depend on both.
class LineReader {
 public:
  static constexpr int kLongestField = 79;  // In bytes, for the texts of rooms and of the proxy.

  static std::optional<LineReader> Open(const QString& path);

  bool AtEnd() const { return m_position >= m_text.size(); }

  // Without the line end.
  const std::string& ReadLine();

  // Without any trailing white space.
  QString ReadText();

  int ReadNumber();

  // Reads a line made by PasswordLine, however long it is, or a plain password from an old file. A password that was
  // protected for someone else is empty.
  QString ReadPassword();

 private:
  explicit LineReader(std::string text) : m_text(std::move(text)) {}

  void Advance(std::size_t maxBytes);

  std::string m_text;
  std::size_t m_position = 0;
  std::string m_line;
};

// `text` as a line of a file, with its line end.
std::string TextLine(const QString& text);

// The same in protected form. Where protection is not to be had, the line is empty.
std::string PasswordLine(const QString& password);

}  // namespace hall
