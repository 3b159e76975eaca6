#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace fivepath {

// Each draws a polished stone for a board whose grid step is `step`.
void DrawPiece(QPainter& painter, QPointF centre, int step, int number, const QColor& colour);
void DrawMiniPiece(QPainter& painter, QPointF centre, int step, const QColor& colour);

}  // namespace fivepath
