#pragma once

#include <QString>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// A profile (ini) file in GBK, read as Windows reads it: letter case does not matter in names, a line that begins with
// ';' is a comment, and of two sections or keys with one name the first counts.
class ProfileFile {
 public:
  explicit ProfileFile(std::string_view text);

  // A file that cannot be read is an empty one.
  static ProfileFile Load(const QString& path);

  // Without the blanks and the pair of quotes around it; empty when there is no such key.
  std::string String(const QString& section, const QString& key) const;

  // The decimal or 0x number that the value begins with, 0 if it begins with none, `fallback` if it is empty.
  int Int(const QString& section, const QString& key, int fallback = 0) const;

 private:
  using Section = std::map<QString, std::string>;

  std::map<QString, Section> m_sections;  // All names are in lower case.
};

}  // namespace platform
