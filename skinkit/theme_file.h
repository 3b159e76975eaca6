#pragma once

#include <QColor>

#include "platform/profile_file.h"

namespace skinkit {

// A theme.ini, whose values are sizes, colours and the names of pictures that lie beside it.
class ThemeFile {
 public:
  explicit ThemeFile(const QString& path);

  // Kept within what a screen can hold, so that sums of them cannot overflow.
  int Number(const QString& section, const QString& key, int fallback = 0) const;

  // Red, green and blue with single blanks between them.
  QColor ReadIniColor(const QString& section, const QString& key, const QColor& fallback) const;

  // Empty if the key names no file. A folder in the value is ignored.
  QString PicturePath(const QString& section, const QString& key) const;

 private:
  platform::ProfileFile m_profile;
  QString m_folder;
};

}  // namespace skinkit
