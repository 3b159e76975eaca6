#include "platform/data_protection.h"

#include <sodium.h>

#include <QDir>
#include <QStandardPaths>

#include "platform/files.h"

namespace platform {
namespace {

constexpr qsizetype kKeySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

template <typename Bytes>
unsigned char* Raw(Bytes& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

QString KeyPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/lanchuan/protection.key";
}

std::optional<QByteArray> ReadKey() {
  const std::optional<QByteArray> key = ReadFile(KeyPath());
  return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<QByteArray> CreateKey() {
  QByteArray key(kKeySize, '\0');
  crypto_secretbox_keygen(Raw(key));
  const bool stored = QDir().mkpath(QFileInfo(KeyPath()).path()) && RewritePrivateFile(KeyPath(), key);
  return stored ? std::optional(key) : std::nullopt;
}

}  // namespace

std::optional<std::string> ProtectData(std::string_view secret) {
  if (sodium_init() < 0) return std::nullopt;
  std::optional<QByteArray> key = ReadKey();
  if (!key) key = CreateKey();
  if (!key) return std::nullopt;

  std::string plain(secret);
  QByteArray box(kOverhead + std::ssize(plain), '\0');
  randombytes_buf(Raw(box), kNonceSize);
  crypto_secretbox_easy(Raw(box) + kNonceSize, Raw(plain), plain.size(), Raw(box), Raw(*key));
  return box.toBase64().toStdString();
}

std::optional<std::string> UnprotectData(std::string_view text) {
  std::optional<QByteArray> key = ReadKey();
  QByteArray box = QByteArray::fromBase64(QByteArray(text.data(), std::ssize(text)));
  if (sodium_init() < 0 || !key || box.size() < kOverhead) return std::nullopt;

  std::string plain(box.size() - kOverhead, '\0');
  const bool genuine =
      crypto_secretbox_open_easy(Raw(plain), Raw(box) + kNonceSize, box.size() - kNonceSize, Raw(box), Raw(*key)) == 0;
  return genuine ? std::optional(plain) : std::nullopt;
}

}  // namespace platform
