// Writes shipped data in the formats that the programs read. The build runs it; see cmake/Assets.cmake.
//
//   packer bmp|scrambled|jpeg OUTPUT PICTURE
//   packer text OUTPUT UTF8-TEXT
//   packer slots OUTPUT VALUE...
//   packer scores OUTPUT

#include <QCoreApplication>
#include <QDataStream>
#include <QImage>
#include <iostream>

#include "common/rules/bg_file.h"
#include "common/rules/bmp.h"
#include "common/rules/score_table.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/text_file.h"

namespace {

constexpr QRgb kKeyColour = 0xFFFF00FF;
constexpr int kJpegQuality = 92;

bool PackBitmap(const QString& output, const QImage& image, bool scrambled) {
  if (image.isNull()) return false;
  common::Picture picture{image.width(), image.height(), {}};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      picture.pixels.push_back(qAlpha(pixel) < 128 ? kKeyColour : pixel);
    }
  }
  std::vector<std::uint8_t> bytes = common::EncodeBmp(picture);
  if (scrambled) common::ToggleBgScramble(bytes);
  return platform::RewriteFile(output, bytes);
}

bool PackText(const QString& output, const QString& source) {
  const auto utf8 = platform::ReadFile(source);
  return utf8 && platform::WriteTextFile(output, platform::ToGbk(QString::fromUtf8(*utf8)));
}

bool PackSlots(const QString& output, const QStringList& values) {
  QByteArray bytes;
  QDataStream stream(&bytes, QDataStream::WriteOnly);
  stream.setByteOrder(QDataStream::LittleEndian);
  for (const QString& value : values) {
    bool isNumber = false;
    stream << qint32{value.toInt(&isNumber)};
    if (!isNumber) return false;
  }
  return platform::RewriteFile(output, bytes);
}

bool Pack(const QString& format, const QString& output, const QStringList& inputs) {
  const QString input = inputs.value(0);
  if (format == "bmp" || format == "scrambled") return PackBitmap(output, QImage(input), format == "scrambled");
  if (format == "jpeg") return QImage(input).convertToFormat(QImage::Format_RGB32).save(output, "JPEG", kJpegQuality);
  if (format == "text") return PackText(output, input);
  if (format == "slots") return PackSlots(output, inputs);
  if (format == "scores") return platform::WriteTextFile(output, common::ScoreTable().Text());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() >= 3 && Pack(arguments[1], arguments[2], arguments.mid(3))) return 0;
  std::cerr << "failed: " << arguments.join(' ').toStdString() << '\n';
  return 1;
}
