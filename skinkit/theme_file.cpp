#include "skinkit/theme_file.h"

#include <algorithm>
#include <array>

#include "common/rules/text_lines.h"
#include "platform/gbk.h"
#include "skinkit/theme_text.h"

namespace skinkit {
namespace {

constexpr int kLargestNumber = 32767;

}  // namespace

ThemeFile::ThemeFile(const QString& path) : m_profile(platform::ProfileFile::Load(path)), m_folder(GetPathDir(path)) {}

int ThemeFile::Number(const QString& section, const QString& key, int fallback) const {
  return std::clamp(m_profile.Int(section, key, fallback), -kLargestNumber, kLargestNumber);
}

QColor ThemeFile::ReadIniColor(const QString& section, const QString& key, const QColor& fallback) const {
  const std::string value = m_profile.String(section, key);
  if (value.empty()) return fallback;
  std::string_view rest = value;
  std::array<int, 3> channels{};
  for (int& channel : channels) channel = common::LeadingNumber(GetToken(rest)) & 0xFF;
  return {channels[0], channels[1], channels[2]};
}

QString ThemeFile::PicturePath(const QString& section, const QString& key) const {
  // Decoded first, because the second byte of a GBK character can look like a backslash.
  const QString name = GetPathFileName(platform::FromGbk(m_profile.String(section, key)));
  return name.isEmpty() ? name : m_folder + name;
}

}  // namespace skinkit
