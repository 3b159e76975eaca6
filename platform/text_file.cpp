#include "platform/text_file.h"

#include "platform/files.h"

namespace platform {

std::optional<std::string> ReadTextFile(const QString& path) {
  std::optional<QByteArray> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  if (const qsizetype end = bytes->indexOf('\x1A'); end >= 0) bytes->truncate(end);
  return bytes->replace("\r\n", "\n").toStdString();
}

bool WriteTextFile(const QString& path, std::string_view text) {
  return RewriteFile(path, QByteArray(text.data(), std::ssize(text)).replace("\n", "\r\n"));
}

}  // namespace platform
