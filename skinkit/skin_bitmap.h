#pragma once

#include <QImage>
#include <QRegion>

class QPainter;

namespace skinkit {

inline constexpr QColor kMagenta{0xFF, 0x00, 0xFF};

// An opaque picture from a file in any format that Qt decodes.
class CEnBitmap {
 public:
  // Null for bytes that are no whole picture.
  static QImage PictureFromBuffer(const QByteArray& bytes);

  // What is transparent in the picture becomes `background`. Both fail when a picture is held already.
  bool CreateFromPicture(const QImage& picture, const QColor& background);
  bool LoadPictureFile(const QString& path, const QColor& background);

  bool IsLoaded() const { return !m_image.isNull(); }

 protected:
  QImage m_image;
};

// Draws parts of its picture. A part that is empty or reaches outside the picture draws nothing.
class CMyBitmap : public CEnBitmap {
 public:
  CMyBitmap() = default;

  // A black picture to paint on, through Canvas.
  explicit CMyBitmap(QSize size);
  QImage* Canvas() { return &m_image; }

  // Replaces the picture, with none if the file cannot be loaded.
  bool LoadFile(const QString& path);

  int GetWidth() const { return m_image.width(); }
  int GetHeight() const { return m_image.height(); }

  void Draw(QPainter& painter, QPoint at, const QRect& source) const;
  void DrawToRect(QPainter& painter, const QRect& target) const;
  void StretchDraw(QPainter& painter, const QRect& target, const QRect& source) const;
  void DrawTransparent(QPainter& painter, QPoint at, const QRect& source, const QColor& key, bool useKey) const;

  // All the pixels that differ from `key`.
  QRegion CreateRegion(const QColor& key) const;

 private:
  bool Holds(const QRect& part) const { return !part.isEmpty() && m_image.rect().contains(part); }
};

// Draws the part `source` of an opaque picture without the pixels of the colour `key`.
void DrawTransparentBitmap(QPainter& painter, QPoint at, const QImage& picture, const QRect& source, const QColor& key);

}  // namespace skinkit
