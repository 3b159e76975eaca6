#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <optional>

#include "tilematch/rules/tile_game.h"
#include "tilematch/ui/tile_sprites.h"

namespace tilematch {

inline constexpr QSize kViewSize{780, 570};

// Everything below the menu bar: the title picture between games, else the board and the status area.
class GameView : public QWidget {
 public:
  GameView(const TileGame& game, QWidget* parent);

  // Where the cell is at the current difficulty.
  QRect CellRect(Cell cell) const;

  // Repaints just the tiles whose marks have changed.
  void RedrawMarks();
  void RedrawTimeBar();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void RedrawCell(Cell cell);
  void DrawBoard(QPainter& painter, const QRect& area);
  void DrawStatus(QPainter& painter) const;
  void DrawTimeBar(QPainter& painter) const;
  void DrawPath(QPainter& painter, const TilePath& path) const;

  const TileGame& m_game;
  QPixmap m_title;
  std::optional<TileSprites> m_sprites;  // Loaded for the first game, so that the title need not wait for them.
  QFont m_statusFont;
  QFont m_numberFont;
  std::array<std::array<TileGame::Mark, TileGrid::kRows>, TileGrid::kColumns> m_drawnMarks{};
};

}  // namespace tilematch
