#pragma once

#include <QImage>
#include <QPixmap>

#include "fivepath/rules/five_path_game.h"

class QPainter;

namespace fivepath {

// Draws a game at any size: the board, its pieces, and the side panel with the player's last step.
class BoardPainter {
 public:
  BoardPainter();

  void Paint(QPainter& painter, QSize size, const FivePathGame& game);

 private:
  void ComposeBackdrop(QSize size, qreal density);

  QImage m_scenery;
  QImage m_board;
  QImage m_frame;
  QImage m_panel;

  // Everything but the pieces, for the size that was painted last.
  QPixmap m_backdrop;
};

}  // namespace fivepath
