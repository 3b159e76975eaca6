#pragma once

#include <QString>

namespace hall {

// kqcli.ini in the program folder: the game server's host.
struct LastHostFile {
  // Empty when the file is missing.
  static QString Load();

  static bool Save(const QString& host);
};

}  // namespace hall
