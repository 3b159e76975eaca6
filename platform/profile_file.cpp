#include "platform/profile_file.h"

#include <QList>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/gbk.h"
#include "platform/text_file.h"

namespace platform {
namespace {

QString Name(const QByteArray& bytes) { return FromGbk(bytes.trimmed().toStdString()).toLower(); }

std::string Value(const QByteArray& bytes) {
  const QByteArray value = QByteArray(bytes.constData()).trimmed();  // A NUL ends it.
  const bool isQuoted =
      value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
  return (isQuoted ? value.sliced(1, value.size() - 2) : value).toStdString();
}

}  // namespace

ProfileFile::ProfileFile(std::string_view text) {
  Section* section = nullptr;
  for (const QByteArray& untrimmed : QByteArray(text.data(), std::ssize(text)).split('\n')) {
    const QByteArray line = untrimmed.trimmed();
    const qsizetype bracket = line.lastIndexOf(']');
    const qsizetype equals = line.indexOf('=');
    if (line.startsWith('[') && bracket > 0) {
      const auto [entry, isFirst] = m_sections.try_emplace(Name(line.sliced(1, bracket - 1)));
      section = isFirst ? &entry->second : nullptr;
    } else if (section && equals > 0 && !line.startsWith(';')) {
      section->try_emplace(Name(line.first(equals)), Value(line.sliced(equals + 1)));
    }
  }
}

ProfileFile ProfileFile::Load(const QString& path) { return ProfileFile(ReadTextFile(path).value_or("")); }

std::string ProfileFile::String(const QString& section, const QString& key) const {
  const auto keys = m_sections.find(section.toLower());
  if (keys == m_sections.end()) return {};
  const auto entry = keys->second.find(key.toLower());
  return entry == keys->second.end() ? std::string() : entry->second;
}

int ProfileFile::Int(const QString& section, const QString& key, int fallback) const {
  const std::string value = String(section, key);
  if (value.empty()) return fallback;
  const long number = std::strtol(value.c_str(), nullptr, value.starts_with("0x") ? 16 : 10);
  return static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
}

}  // namespace platform
