#pragma once

#include <QRect>

#include "fivepath/rules/game_node.h"

namespace fivepath {

// Where things lie in a window of some size. All is measured in grid steps: the board takes six by six, the side panel
// one more to the right.
class BoardGeometry {
 public:
  enum class Miniature { Before, After };

  explicit BoardGeometry(QSize client);

  int Step() const { return m_step; }
  QPoint PointAt(Cell cell) const;
  bool Hits(QPoint pointer, Cell cell) const;

  QRect Board() const;
  QRect Panel() const;
  QRect MiniatureRect(Miniature board) const;
  QPoint MiniaturePointAt(Miniature board, Cell cell) const;

 private:
  QPoint m_origin;
  int m_step = 0;
};

}  // namespace fivepath
