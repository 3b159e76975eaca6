#include "skinkit/window_drag.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace skinkit {

bool CanPlaceOwnWindows() { return !QGuiApplication::platformName().startsWith("wayland"); }

WindowDrag::WindowDrag(QWidget& window, Qt::Edges edges, QPoint pointer)
    : m_window(window), m_edges(edges), m_startPointer(pointer), m_startGeometry(window.geometry()) {}

bool WindowDrag::Follow(QPoint pointer) const {
  if (!CanPlaceOwnWindows()) {
    QWindow* handle = m_window.windowHandle();
    return !(m_edges ? handle->startSystemResize(m_edges) : handle->startSystemMove());
  }
  const QPoint offset = pointer - m_startPointer;
  m_window.setGeometry(m_edges ? Sized(offset) : m_startGeometry.translated(offset));
  return true;
}

QRect WindowDrag::Sized(QPoint offset) const {
  const auto outwards = [this](Qt::Edge near, Qt::Edge far) { return m_edges.testFlag(far) - m_edges.testFlag(near); };
  const QSize growth(offset.x() * outwards(Qt::LeftEdge, Qt::RightEdge),
                     offset.y() * outwards(Qt::TopEdge, Qt::BottomEdge));
  QRect sized = m_startGeometry;
  sized.setSize((sized.size() + growth).expandedTo(m_window.minimumSize()).boundedTo(m_window.maximumSize()));
  if (m_edges.testFlag(Qt::LeftEdge)) sized.moveRight(m_startGeometry.right());
  if (m_edges.testFlag(Qt::TopEdge)) sized.moveBottom(m_startGeometry.bottom());
  return sized;
}

Qt::CursorShape SizingCursor(Qt::Edges edges) {
  if (!edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge)) return Qt::SizeHorCursor;
  if (!edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge)) return Qt::SizeVerCursor;
  return edges.testFlag(Qt::TopEdge) == edges.testFlag(Qt::LeftEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

}  // namespace skinkit
