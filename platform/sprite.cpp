#include "platform/sprite.h"

#include <QGuiApplication>
#include <QImage>

namespace platform {
namespace {

constexpr qreal kRenderedDensity = 2;

}  // namespace

QPixmap LoadSprite(const QString& name) {
  QImage image(SpritePath(name));
  Q_ASSERT_X(!image.isNull(), "LoadSprite", qPrintable(name));
  const qreal density = qGuiApp->devicePixelRatio() > 1 ? kRenderedDensity : 1;
  if (density < kRenderedDensity) {
    image = image.scaled(image.size() / kRenderedDensity, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  image.setDevicePixelRatio(density);
  return QPixmap::fromImage(std::move(image));
}

QString SpritePath(const QString& name) { return ":/" + name + ".png"; }

}  // namespace platform
