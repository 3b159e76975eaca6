#pragma once

#include <QTemporaryDir>

namespace support {

// A temporary folder that is the current directory and the program folder while it lives. Its name has a space and
// Chinese characters, as a player's may. The user's key, locks and sockets go there too.
class ScratchFolder {
 public:
  // It starts as a copy of `original`, if one is named.
  explicit ScratchFolder(const QString& original = {});
  ~ScratchFolder();

  QString Path(const QString& name = {}) const;

 private:
  QTemporaryDir m_folder;
  QString m_previousDirectory;
};

}  // namespace support
