#include "platform/fonts.h"

#include <QFontDatabase>

namespace platform {
namespace {

// Chosen here because the system's own substitute for a missing face is seldom a good Chinese one.
QString FirstInstalled(const QString& wanted, const QString& fallback) {
  return QFontDatabase::hasFamily(wanted) ? wanted : fallback;
}

QFont MakeFont(const QString& family, int pixelSize, QFont::Weight weight) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

}  // namespace

QFont TextFont(int pixelSize, QFont::Weight weight) {
  static const QString kFamily = FirstInstalled("宋体", "WenQuanYi Micro Hei");
  return MakeFont(kFamily, pixelSize, weight);
}

QFont BrushFont(int pixelSize, QFont::Weight weight) {
  static const QString kFamily = FirstInstalled("隶书", "AR PL UKai CN");
  return MakeFont(kFamily, pixelSize, weight);
}

}  // namespace platform
