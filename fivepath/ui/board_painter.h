#pragma once

#include <QPixmap>

#include "fivepath/rules/five_path_game.h"
#include "fivepath/ui/board_geometry.h"

class QPainter;

namespace fivepath {

// Draws a game at any size: the board, its pieces, and the side panel with the player's last step.
class BoardPainter {
 public:
  void Paint(QPainter& painter, QSize size, const FivePathGame& game);

 private:
  // Everything but the pieces, for the size that was painted last.
  QPixmap m_backdrop;
};

}  // namespace fivepath
