#include "common/ui/picture_image.h"

#include <algorithm>

namespace common {

QImage ToImage(const Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  if (!image.isNull()) std::ranges::copy(picture.pixels, reinterpret_cast<QRgb*>(image.bits()));
  return image;
}

Picture ToPicture(const QImage& image) {
  const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
  const auto* pixels = reinterpret_cast<const QRgb*>(opaque.constBits());
  return {opaque.width(), opaque.height(), {pixels, pixels + qsizetype{opaque.width()} * opaque.height()}};
}

}  // namespace common
