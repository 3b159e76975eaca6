#include "fivepath/ui/piece_painter.h"

#include <QPainter>
#include <QPixmapCache>
#include <QtMath>
#include <algorithm>
#include <array>

namespace fivepath {
namespace {

// The digits 1 to 5 as on a seven-segment display, each one stroke through corners from -1 to 1.
QPolygonF DigitStroke(int number) {
  static const std::array<QPolygonF, 5> kStrokes{{
      {{0, -1}, {0, 1}},
      {{-1, -1}, {1, -1}, {1, 0}, {-1, 0}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {1, 0}, {-1, 0}, {1, 0}, {1, 1}, {-1, 1}},
      {{-1, -1}, {-1, 0}, {1, 0}, {1, -1}, {1, 1}},
      {{1, -1}, {-1, -1}, {-1, 0}, {1, 0}, {1, 1}, {-1, 1}},
  }};
  return kStrokes.at(number - 1);
}

QColor Translucent(QColor colour, float opacity) {
  colour.setAlphaF(opacity);
  return colour;
}

void FillCircle(QPainter& painter, QPointF centre, qreal radius, const QGradientStops& stops) {
  QRadialGradient gradient(centre, radius);
  gradient.setStops(stops);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(centre, radius, radius);
}

// A groove around the face, whose far wall catches the light.
void CutRing(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
  const qreal width = radius / 24;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Translucent(Qt::white, 0.5F), width));
  painter.drawEllipse(centre + QPointF(width, width) * 0.7, radius, radius);
  painter.setPen(QPen(colour.darker(220), width));
  painter.drawEllipse(centre, radius, radius);
}

// A lacquered disc with a rounded rim. The light comes from the upper left.
void ShadeStone(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
  FillCircle(painter, centre + QPointF(0.08, 0.13) * radius, radius * 1.14,
             {{0.75, Translucent(Qt::black, 0.55F)}, {1, Translucent(Qt::black, 0)}});

  QRadialGradient body(centre, radius, centre - QPointF(0.2, 0.25) * radius);
  body.setStops(
      {{0, colour.lighter(125)}, {0.4, colour}, {0.7, colour}, {0.86, colour.darker(135)}, {1, colour.darker(230)}});
  painter.setPen(QPen(Qt::black, std::min(1.0, radius / 10)));
  painter.setBrush(body);
  painter.drawEllipse(centre, radius, radius);
  CutRing(painter, centre, radius * 0.76, colour);

  QLinearGradient gleam(centre - QPointF(0.65, 0.65) * radius, centre - QPointF(0.2, 0.2) * radius);
  gleam.setStops({{0, Translucent(Qt::white, 0.9F)}, {1, Translucent(Qt::white, 0)}});
  painter.setPen(QPen(gleam, radius / 11));
  painter.drawEllipse(centre, radius * 0.88, radius * 0.88);
}

// Gradients are slow, so each size and colour is shaded once.
void DrawStone(QPainter& painter, QPoint centre, qreal radius, const QColor& colour) {
  const int reach = qCeil(radius * 1.3) + 1;
  const QPoint middle(reach, reach);
  const qreal density = painter.device()->devicePixelRatioF();
  const QString key = QString("fivepath/stone %1 %2 %3").arg(radius).arg(density).arg(colour.name());

  QPixmap stone;
  if (!QPixmapCache::find(key, &stone)) {
    stone = QPixmap(QSize(2 * reach, 2 * reach) * density);
    stone.setDevicePixelRatio(density);
    stone.fill(Qt::transparent);
    QPainter shader(&stone);
    shader.setRenderHint(QPainter::Antialiasing);
    ShadeStone(shader, middle + kPixelCentre, radius, colour);
    shader.end();
    QPixmapCache::insert(key, stone);
  }
  painter.drawPixmap(centre - middle, stone);
}

}  // namespace

void DrawPiece(QPainter& painter, QPoint centre, int step, int number, const QColor& colour) {
  DrawStone(painter, centre, step * 3.0 / 8, colour);

  // Engraved: the far edge of the cut catches the light.
  const qreal width = step / 22.0;
  const QPolygonF digit =
      QTransform::fromScale(step * 0.09, step * 0.17).map(DigitStroke(number)).translated(centre + kPixelCentre);
  painter.setPen(QPen(colour.lighter(165), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(digit.translated(width / 5, width / 4));
  painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(digit);
}

void DrawMiniPiece(QPainter& painter, QPoint centre, int step, const QColor& colour) {
  DrawStone(painter, centre, step * 3.0 / 48, colour);
}

}  // namespace fivepath
