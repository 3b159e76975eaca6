#pragma once

#include <QHash>
#include <QPixmap>

#include "hall/room/room_state.h"
#include "hall/ui/table_layout.h"

class QPainter;

namespace hall {

// Draws the visible tables of a room, with the people at them, on black.
class TablePainter {
 public:
  explicit TablePainter(const RoomState& room) : m_room(room) {}

  void DrawTables(QPainter& painter, const GridMetrics& grid);

 private:
  void DrawTable(QPainter& painter, int table, QPoint corner);
  void DrawLabels(QPainter& painter, int table, QPoint corner);

  // Each is loaded when it is first seen.
  const QPixmap& Sprite(const QString& name);

  const RoomState& m_room;
  QHash<QString, QPixmap> m_sprites;
};

}  // namespace hall
