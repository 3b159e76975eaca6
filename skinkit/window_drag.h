#pragma once

#include <QRect>

class QWidget;

namespace skinkit {

// False where only the desktop may say where a window lies.
bool CanPlaceOwnWindows();

// Moves or sizes a window that has no frame of the desktop's, for as long as the mouse button is held.
class WindowDrag {
 public:
  // Without edges the whole window moves. `pointer` is on the screen, here and below.
  WindowDrag(QWidget& window, Qt::Edges edges, QPoint pointer);

  // False when the desktop has taken the drag over.
  bool Follow(QPoint pointer) const;

 private:
  QRect Sized(QPoint offset) const;

  QWidget& m_window;
  Qt::Edges m_edges;
  QPoint m_startPointer;
  QRect m_startGeometry;
};

// The pointer that shows which edges a drag would move.
Qt::CursorShape SizingCursor(Qt::Edges edges);

}  // namespace skinkit
