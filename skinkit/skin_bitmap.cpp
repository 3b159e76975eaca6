#include "skinkit/skin_bitmap.h"

#include <QPainter>
#include <algorithm>

#include "common/rules/little_endian.h"
#include "platform/files.h"

namespace skinkit {
namespace {

// Qt would accept such a file and leave the rows that it lacks undefined.
bool IsCutShortBmp(const QByteArray& bytes) {
  constexpr int kFileSizeOffset = 2;
  if (!bytes.startsWith("BM")) return false;
  return bytes.size() < kFileSizeOffset + 4 ||
         bytes.size() < common::ReadLittleEndian(platform::AsBytes(bytes), kFileSizeOffset);
}

}  // namespace

QImage CEnBitmap::PictureFromBuffer(const QByteArray& bytes) {
  return IsCutShortBmp(bytes) ? QImage() : QImage::fromData(bytes);
}

bool CEnBitmap::CreateFromPicture(const QImage& picture, const QColor& background) {
  if (IsLoaded() || picture.isNull()) return false;
  m_image = QImage(picture.size(), QImage::Format_RGB32);
  m_image.fill(background);
  QPainter(&m_image).drawImage(0, 0, picture);
  return IsLoaded();
}

bool CEnBitmap::LoadPictureFile(const QString& path, const QColor& background) {
  const std::optional<QByteArray> bytes = platform::ReadFile(path);
  return bytes && CreateFromPicture(PictureFromBuffer(*bytes), background);
}

CMyBitmap::CMyBitmap(QSize size) {
  m_image = QImage(size, QImage::Format_RGB32);
  m_image.fill(Qt::black);
}

bool CMyBitmap::LoadFile(const QString& path) {
  m_image = {};
  return LoadPictureFile(path, Qt::black);
}

void CMyBitmap::Draw(QPainter& painter, QPoint at, const QRect& source) const {
  if (Holds(source)) painter.drawImage(at, m_image, source);
}

void CMyBitmap::DrawToRect(QPainter& painter, const QRect& target) const {
  Draw(painter, target.topLeft(), QRect({}, target.size().boundedTo(m_image.size())));
}

void CMyBitmap::StretchDraw(QPainter& painter, const QRect& target, const QRect& source) const {
  // Stretching a copy keeps the neighbouring pixels from being sampled at the edges.
  if (Holds(source) && !target.isEmpty()) painter.drawImage(target, m_image.copy(source));
}

void CMyBitmap::DrawTransparent(QPainter& painter, QPoint at, const QRect& source, const QColor& key,
                                bool useKey) const {
  if (!useKey) return Draw(painter, at, source);
  if (Holds(source)) DrawTransparentBitmap(painter, at, m_image, source, key);
}

QRegion CMyBitmap::CreateRegion(const QColor& key) const {
  const auto isKey = [rgb = key.rgb()](QRgb pixel) { return pixel == rgb; };
  QRegion region;
  for (int y = 0; y < GetHeight(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
    const QRgb* rowEnd = row + GetWidth();
    for (const QRgb* run = std::find_if_not(row, rowEnd, isKey); run != rowEnd;) {
      const QRgb* runEnd = std::find_if(run, rowEnd, isKey);
      region += QRect(static_cast<int>(run - row), y, static_cast<int>(runEnd - run), 1);
      run = std::find_if_not(runEnd, rowEnd, isKey);
    }
  }
  return region;
}

void DrawTransparentBitmap(QPainter& painter, QPoint at, const QImage& picture, const QRect& source,
                           const QColor& key) {
  QImage part = picture.copy(source).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  auto* pixels = reinterpret_cast<QRgb*>(part.bits());
  std::replace(pixels, pixels + qsizetype{part.width()} * part.height(), key.rgb(), QRgb{0});
  painter.drawImage(at, part);
}

}  // namespace skinkit
