#include "platform/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {
namespace {

constexpr auto kStateless = QStringConverter::Flag::Stateless;

}  // namespace

std::string ToGbk(const QString& text) {
  QStringEncoder encoder("GBK", kStateless);
  return QByteArray(encoder.encode(text)).toStdString();
}

QString FromGbk(std::string_view bytes) {
  QStringDecoder decoder("GBK", kStateless);
  return decoder.decode(QByteArrayView(bytes.data(), std::ssize(bytes)));
}

QString CutToGbkBytes(const QString& text, int maxBytes) {
  QString cut = text.left(maxBytes);
  while (std::ssize(ToGbk(cut)) > maxBytes) cut.chop(1);
  if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
  return cut;
}

}  // namespace platform
