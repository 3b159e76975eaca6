#pragma once

#include <QIcon>

#include "skinkit/frame_layout.h"

class QFontMetrics;

namespace skinkit {

// What a frame shows besides its shape.
struct FrameLook {
  bool active = true;
  Hit down = Hit::Client;
  Hit hover = Hit::Client;
  QIcon icon;
  QString title;
};

// Paints everything outside the client area.
void PaintFrame(QPainter& painter, const FrameLayout& layout, const FrameLook& look);

// The window's shape.
QRegion GetFrameRegion(const FrameLayout& layout);

// `text` if it fits into `width`, else as many whole words as do, and an ellipsis.
QString ElideAfterWord(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace skinkit
