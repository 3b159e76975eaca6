#pragma once

#include <QFont>
#include <QPixmap>
#include <array>

#include "swapmatch/rules/gem_game.h"

class QPainter;

namespace swapmatch {

inline constexpr QSize kWindowSize{760, 549};
inline constexpr QRect kTimeBarRect{553, 69, 202, 8};

QRect CellRect(const GemGrid& grid, Cell cell);

// It may lie off the board. The margin above and to the left of the small board counts as its first row and column.
Cell CellAt(const GemGrid& grid, QPoint point);

// Draws a game: background, gems, frames, texts and time bar.
class ScenePainter {
 public:
  ScenePainter();

  void DrawScene(QPainter& painter, const GemGame& game) const;

 private:
  void DrawSprite(QPainter& painter, QPoint boardOrigin, const GemSprite& sprite) const;
  void DrawStatus(QPainter& painter, const GemGame& game) const;

  QPixmap m_smallBoardBackground;
  QPixmap m_largeBoardBackground;
  std::array<QPixmap, kKindCount> m_gems;
  QPixmap m_timeBar;
  QFont m_font;
};

}  // namespace swapmatch
