#include "fivepath/ui/board_painter.h"

#include <QPainter>
#include <algorithm>

#include "fivepath/ui/piece_painter.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/sprite.h"

namespace fivepath {
namespace {

using Miniature = BoardGeometry::Miniature;

constexpr QColor kPlayerColour{255, 0, 0};
constexpr QColor kComputerColour{0, 255, 0};
constexpr QColor kSelectedColour{255, 255, 0};

void DrawGrid(QPainter& painter, auto pointAt) {
  constexpr int kLast = kGridSize - 1;
  for (int line = 0; line <= kLast; ++line) {
    painter.drawLine(pointAt({line, 0}), pointAt({line, kLast}));
    painter.drawLine(pointAt({0, line}), pointAt({kLast, line}));
  }
}

// Pale hills along the bottom of the window, and the title between the miniatures.
void DrawScenery(QPainter& painter, QSize size, const BoardGeometry& geometry) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const int step = geometry.Step();
  const QImage hills(platform::SpritePath("fivepath/hills"));
  const QSize hillsSize = hills.size().scaled(size.width(), step * 3 / 2, Qt::KeepAspectRatioByExpanding);
  painter.drawImage(QRect(QPoint(0, size.height() - hillsSize.height()), hillsSize), hills);

  const QRect title(geometry.MiniatureRect(Miniature::Before).bottomLeft(), QSize(step, step * 9 / 5));
  const QImage titlePicture(platform::SpritePath("fivepath/title"));
  const QSize titlePixels = title.size() * painter.device()->devicePixelRatio();
  painter.drawImage(title, titlePicture.scaled(titlePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void DrawEmptyMiniature(QPainter& painter, const BoardGeometry& geometry, Miniature board, const QString& caption) {
  painter.setPen(Qt::black);
  DrawGrid(painter, [&](Cell cell) { return geometry.MiniaturePointAt(board, cell); });

  const QRect rect = geometry.MiniatureRect(board);
  painter.setPen(platform::kInk);
  painter.setFont(platform::TextFont(std::max(9, geometry.Step() / 7)));
  painter.drawText(rect.translated(0, -rect.height()), Qt::AlignHCenter | Qt::AlignBottom, caption);
}

QPixmap ComposeBackdrop(QSize size, qreal density, const BoardGeometry& geometry) {
  QPixmap backdrop(size * density);
  backdrop.setDevicePixelRatio(density);
  backdrop.fill(Qt::white);
  QPainter painter(&backdrop);
  DrawScenery(painter, size, geometry);

  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(kPixelCentre);
  painter.setPen(Qt::black);
  DrawGrid(painter, [&](Cell cell) { return geometry.PointAt(cell); });
  painter.drawLine(geometry.Panel().topLeft(), geometry.Panel().bottomLeft());

  const int gap = geometry.Step() / 14;
  const QRect grid(geometry.PointAt({0, 0}), geometry.PointAt({kGridSize - 1, kGridSize - 1}) - QPoint(1, 1));
  const int oddWidth = gap / 2 | 1;
  painter.setPen(QPen(Qt::black, oddWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(grid.adjusted(-gap, -gap, gap, gap));

  DrawEmptyMiniature(painter, geometry, Miniature::Before, "走子前");
  DrawEmptyMiniature(painter, geometry, Miniature::After, "走子后");
  return backdrop;
}

// Calls `draw` with the point, the index and the colour of every piece on the board.
void ForEachPiece(const Layout& layout, std::optional<int> selection, auto draw) {
  for (int piece = 0; piece < kPiecesPerSide; ++piece) {
    if (const auto cell = layout.computerPieces[piece]) draw(*cell, piece, kComputerColour);
    if (const auto cell = layout.playerPieces[piece])
      draw(*cell, piece, piece == selection ? kSelectedColour : kPlayerColour);
  }
}

void DrawMiniature(QPainter& painter, const BoardGeometry& geometry, Miniature board, const Layout& layout) {
  ForEachPiece(layout, std::nullopt, [&](Cell cell, int /*piece*/, const QColor& colour) {
    DrawMiniPiece(painter, geometry.MiniaturePointAt(board, cell), geometry.Step(), colour);
  });
}

}  // namespace

void BoardPainter::Paint(QPainter& painter, QSize size, const FivePathGame& game) {
  const BoardGeometry geometry(size);
  const qreal density = painter.device()->devicePixelRatioF();
  if (m_backdrop.size() != size * density) m_backdrop = ComposeBackdrop(size, density, geometry);
  painter.drawPixmap(0, 0, m_backdrop);

  painter.setRenderHint(QPainter::Antialiasing);
  ForEachPiece(game.Root(), game.Selection(), [&](Cell cell, int piece, const QColor& colour) {
    DrawPiece(painter, geometry.PointAt(cell), geometry.Step(), piece + 1, colour);
  });
  DrawMiniature(painter, geometry, Miniature::Before, game.Before());
  DrawMiniature(painter, geometry, Miniature::After, game.After());
}

}  // namespace fivepath
