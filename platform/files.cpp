#include "platform/files.h"

#include <QFile>
#include <QSaveFile>

#include "platform/paths.h"

namespace platform {
namespace {

constexpr qint64 kLargestFile = qint64{256} << 20;

bool Commit(QSaveFile& file, QByteArrayView bytes) {
  // The flush is needed: commit() alone overlooks a failure to write what was still in the buffer.
  return file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush() && file.commit();
}

}  // namespace

std::optional<QByteArray> ReadFile(const QString& path) {
  QFile file(ResolvePath(path));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile) return std::nullopt;
  QByteArray bytes = file.read(file.size());
  if (file.error() != QFile::NoError) return std::nullopt;
  return bytes;
}

bool RewriteFile(const QString& path, QByteArrayView bytes) {
  QSaveFile file(ResolvePath(path));
  return file.open(QIODevice::WriteOnly) && Commit(file, bytes);
}

bool RewritePrivateFile(const QString& path, QByteArrayView bytes) {
  QSaveFile file(ResolvePath(path));
  return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
         Commit(file, bytes);
}

}  // namespace platform
