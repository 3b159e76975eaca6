#pragma once

#include <QRect>
#include <optional>
#include <vector>

#include "hall/room/user_record.h"

// Where the tables of a room lie in the grid, and the chairs at a table.
namespace hall {

inline constexpr int kTablePictureSide = 160;

// One chair. Its rectangles count from the corner of the table's picture.
struct Chair {
  // Where the 开始 button and the ready mark go.
  QPoint MarkPosition() const { return name.topLeft() + QPoint(0, markOffset); }

  int seat;
  const char* spriteSuffix;
  QRect figure;
  QRect name;
  int markOffset;
};

// In drawing order, from the back to the front.
const std::vector<Chair>& ChairsOf(int seatsPerTable);

// The seat that a click at `point`, counted from the table's corner, means.
std::optional<int> SeatAt(int seatsPerTable, QPoint point);

class GridMetrics {
 public:
  // `area` is what the tables may fill.
  GridMetrics(QSize area, int tableCount, int firstRow);

  int Rows() const { return m_rows; }
  int LastScrollPosition() const;

  // The visible tables are those from First up to, but without, End.
  int FirstTable() const { return m_firstRow * m_columns; }
  int EndTable() const;
  bool Shows(int table) const { return table >= FirstTable() && table < EndTable(); }

  QPoint CornerOf(int table) const;
  std::optional<Place> HitTestSeat(QPoint point, int seatsPerTable) const;

 private:
  int m_tableCount;
  int m_firstRow;
  int m_columns;
  int m_rows;
  QSize m_cell;
  QPoint m_origin;
};

}  // namespace hall
