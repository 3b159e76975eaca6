#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace fivepath {

// A line one pixel wide is sharp only through the middle of its pixels.
inline constexpr QPointF kPixelCentre{0.5, 0.5};

// Each draws a polished stone for a board whose grid step is `step`.
void DrawPiece(QPainter& painter, QPoint centre, int step, int number, const QColor& colour);
void DrawMiniPiece(QPainter& painter, QPoint centre, int step, const QColor& colour);

}  // namespace fivepath
