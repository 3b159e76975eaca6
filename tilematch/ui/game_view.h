#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

#include "tilematch/rules/tile_game.h"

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
  void DrawTile(QPainter& painter, QPoint place, int kind, TileGame::Mark mark) const;
  void DrawStatus(QPainter& painter) const;
  void DrawTimeBar(QPainter& painter) const;
  void DrawPath(QPainter& painter, const TilePath& path) const;

  const TileGame& m_game;
  QPixmap m_title;
  std::array<QPixmap, kKindCount> m_faces;
  std::array<QPixmap, kTileStyleCount> m_bases;
  QPixmap m_selectionMark;
  QPixmap m_hintMark;
  QFont m_statusFont;
  QFont m_numberFont;
  std::array<std::array<TileGame::Mark, TileGrid::kRows>, TileGrid::kColumns> m_drawnMarks{};
};

}  // namespace tilematch
