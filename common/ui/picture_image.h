#pragma once

#include <QImage>

#include "common/rules/picture.h"

namespace common {

// Between the pictures of our own codecs and those that Qt draws.
QImage ToImage(const Picture& picture);
Picture ToPicture(const QImage& image);

}  // namespace common
