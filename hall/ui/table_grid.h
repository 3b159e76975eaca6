#pragma once

#include <QWidget>
#include <functional>

#include "hall/ui/table_painter.h"

class QPushButton;
class QScrollBar;

namespace hall {

// The room's tables, with their scroll bar and the 开始 button at the user's own seat.
class TableGrid : public QWidget {
 public:
  struct Actions {
    std::function<void(Place)> chairClick;
    std::function<void(Place, QPoint onScreen)> chairRightClick;
    std::function<void()> start;
  };

  TableGrid(QWidget* parent, const RoomState& room, Actions actions);

  // Goes back to the first table, for a room that has just been entered.
  void Reset();

  void RedrawTables();

  GridMetrics Metrics() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  std::optional<Place> HitTestSeat(QPoint point) const;
  void FitScrollBar();
  void PlaceStartButton();

  const RoomState& m_room;
  Actions m_actions;
  TablePainter m_painter;
  QScrollBar* m_scrollBar;
  QPushButton* m_start;
  int m_wheelRest = 0;  // Touch pads turn the wheel by less than a notch.
};

}  // namespace hall
