#include "common/ui/picture_image.h"

#include <algorithm>

namespace common {

QImage ToImage(const Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  if (!image.isNull()) std::ranges::copy(picture.pixels, reinterpret_cast<QRgb*>(image.bits()));
  return image;
}

}  // namespace common
