#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

// Whole files. Paths go through ResolvePath; one that begins with ':' names a resource.
namespace platform {

// Nothing when the file cannot be read, or is larger than anything that the suite stores.
std::optional<QByteArray> ReadFile(const QString& path);

// Creates or replaces the file. When that fails or is interrupted, the old file stays whole.
[[nodiscard]] bool RewriteFile(const QString& path, QByteArrayView bytes);

// The same for a file that only this user may read.
[[nodiscard]] bool RewritePrivateFile(const QString& path, QByteArrayView bytes);

// For handing a file's contents to parsers that do not know Qt.
inline std::span<const std::uint8_t> AsBytes(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

}  // namespace platform
