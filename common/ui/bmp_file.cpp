#include "common/ui/bmp_file.h"

#include <QPainter>
#include <vector>

#include "common/rules/bg_file.h"
#include "common/rules/bmp.h"
#include "common/ui/picture_image.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace common {
namespace {

std::vector<std::uint8_t> ReadProgramFile(const QString& fileName) {
  const QByteArray bytes = platform::ReadFile(platform::ProgramFile(fileName)).value_or("");
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> Unscrambled(std::vector<std::uint8_t> file) {
  ToggleBgScramble(file);
  return file;
}

}  // namespace

CBmpFile::CBmpFile(const QString& fileName, QPoint origin) : CBmpFile(ReadProgramFile(fileName), origin) {}

CBmpFile::CBmpFile(std::span<const std::uint8_t> bmp, QPoint origin) {
  if (const std::optional<Picture> picture = DecodeBmp(bmp)) {
    m_bitmap = QPixmap::fromImage(ToImage(*picture));
    m_ptOrigin = origin;
  }
}

void CBmpFile::Draw(QPainter& painter) const { painter.drawPixmap(m_ptOrigin, m_bitmap); }

void CBmpFile::Draw(QPainter& painter, const QRect& target, QPoint source) const {
  painter.drawPixmap(target.topLeft(), m_bitmap, QRect(source, target.size()));
}

CScrambledBitmap::CScrambledBitmap(const QString& fileName, QPoint origin)
    : CBmpFile(Unscrambled(ReadProgramFile(fileName)), origin) {}

}  // namespace common
