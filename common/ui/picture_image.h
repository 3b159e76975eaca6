#pragma once

#include <QImage>

#include "common/rules/picture.h"

namespace common {

// A picture of our own codecs, as Qt draws it.
QImage ToImage(const Picture& picture);

}  // namespace common
