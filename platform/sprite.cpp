#include "platform/sprite.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace platform {
namespace {

constexpr qreal kRenderedDensity = 2;

qreal SpriteDensity() { return qGuiApp->devicePixelRatio() > 1 ? kRenderedDensity : 1; }

}  // namespace

QPixmap LoadSprite(const QString& name) {
  QImage image(SpritePath(name));
  Q_ASSERT_X(!image.isNull(), "LoadSprite", qPrintable(name));
  const qreal density = SpriteDensity();
  if (density < kRenderedDensity) {
    // Qt scales this format directly; a PNG's own takes a slow detour through a painter and its threads.
    if (image.hasAlphaChannel()) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    image = image.scaled(image.size() / kRenderedDensity, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  image.setDevicePixelRatio(density);
  return QPixmap::fromImage(std::move(image));
}

QString SpritePath(const QString& name) { return ":/" + name + ".png"; }

void SmoothSpritesIfNeeded(QPainter& painter) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform, painter.device()->devicePixelRatio() != SpriteDensity());
}

void DrawSpritePart(QPainter& painter, QPoint target, const QPixmap& sprite, const QRect& part) {
  if (part.isEmpty()) return;  // Qt would take that for the whole picture.
  const qreal density = sprite.devicePixelRatio();
  painter.drawPixmap(QRect(target, part.size()), sprite, QRect(part.topLeft() * density, part.size() * density));
}

QPixmap MakeBackdrop(QSize size, const QColor& ground, const QPixmap& picture) {
  QPixmap backdrop(size * SpriteDensity());
  backdrop.setDevicePixelRatio(SpriteDensity());
  backdrop.fill(ground);
  QPainter painter(&backdrop);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(0, 0, picture);
  painter.end();
  return backdrop;
}

}  // namespace platform
