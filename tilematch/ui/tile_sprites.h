#pragma once

#include <QPixmap>
#include <array>

#include "tilematch/rules/tile_game.h"

class QPainter;

namespace tilematch {

// A tile's picture is larger than its cell: its sides lie under its neighbours to the right and below.
inline constexpr QSize kTileSize{46, 56};

// The faces, bases and marks from which every tile is composed.
class TileSprites {
 public:
  TileSprites();

  // Kinds and styles count from 1.
  void DrawTile(QPainter& painter, QPoint topLeft, int kind, int style, TileGame::Mark mark) const;

 private:
  std::array<QPixmap, kKindCount> m_faces;
  std::array<QPixmap, kTileStyleCount> m_bases;
  QPixmap m_selectionMark;
  QPixmap m_hintMark;
};

}  // namespace tilematch
