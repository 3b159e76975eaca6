#pragma once

#include <QPixmap>
#include <cstdint>
#include <span>

class QPainter;

namespace common {

// A BMP file from the program's folder, and where its owner wants it. One that cannot be loaded draws nothing.
class CBmpFile {
 public:
  explicit CBmpFile(const QString& fileName, QPoint origin = {});

  bool IsLoaded() const { return !m_bitmap.isNull(); }
  const QPixmap& Bitmap() const { return m_bitmap; }
  QSize Size() const { return m_bitmap.size(); }

  // The whole picture at its origin.
  void Draw(QPainter& painter) const;

  // Fills `target` with the part of the picture that begins at `source`.
  void Draw(QPainter& painter, const QRect& target, QPoint source) const;

 protected:
  CBmpFile(std::span<const std::uint8_t> bmp, QPoint origin);

 private:
  QPixmap m_bitmap;
  QPoint m_ptOrigin;
};

// The same for a background that is stored as a BgFile.
class CScrambledBitmap : public CBmpFile {
 public:
  explicit CScrambledBitmap(const QString& fileName, QPoint origin = {});
};

}  // namespace common
