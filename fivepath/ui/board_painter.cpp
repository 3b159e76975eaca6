#include "fivepath/ui/board_painter.h"

#include <QPainter>
#include <algorithm>

#include "fivepath/ui/board_geometry.h"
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

// The painter's own scaling would leave a shrunken picture jagged.
void DrawPicture(QPainter& painter, const QRect& target, const QImage& picture) {
  const QSize pixels = target.size() * painter.device()->devicePixelRatioF();
  painter.drawImage(target, picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Covers the window without distortion; what does not fit is lost at the top or the left.
void DrawScenery(QPainter& painter, QSize size, const QImage& scenery) {
  QRect shown(QPoint(), size.scaled(scenery.size(), Qt::KeepAspectRatio));
  shown.moveBottomRight(scenery.rect().bottomRight());
  painter.drawImage(QRect(QPoint(), size), scenery, shown);
}

// One picture of the top serves all four sides.
void DrawFrame(QPainter& painter, const QRect& board, const QImage& top) {
  const int half = board.width() / 2;
  const QRect side(-half, -half, board.width(), board.width() * top.height() / top.width());
  painter.save();
  painter.translate(board.topLeft() + QPoint(half, half));
  for (int turn = 0; turn < 4; ++turn) {
    DrawPicture(painter, side, top);
    painter.rotate(90);
  }
  painter.restore();
}

// The grid, a heavier line around it, and the side panel's separator.
void DrawLines(QPainter& painter, const BoardGeometry& geometry) {
  painter.setPen(Qt::black);
  DrawGrid(painter, [&](Cell cell) { return geometry.PointAt(cell); });
  painter.drawLine(geometry.Panel().topLeft(), geometry.Panel().bottomLeft());

  const int gap = geometry.Step() / 14;
  const QRect grid(geometry.PointAt({0, 0}), geometry.PointAt({kGridSize - 1, kGridSize - 1}) - QPoint(1, 1));
  const int oddWidth = gap / 2 | 1;
  painter.setPen(QPen(Qt::black, oddWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(grid.adjusted(-gap, -gap, gap, gap));
}

void DrawEmptyMiniature(QPainter& painter, const BoardGeometry& geometry, Miniature board, const QString& caption) {
  painter.setPen(Qt::black);
  DrawGrid(painter, [&](Cell cell) { return geometry.MiniaturePointAt(board, cell); });

  const QRect rect = geometry.MiniatureRect(board);
  painter.setPen(platform::kLightPaper);
  painter.setFont(platform::TextFont(std::max(9, geometry.Step() / 7)));
  painter.drawText(rect.translated(0, -rect.height()), Qt::AlignHCenter | Qt::AlignBottom, caption);
}

// Calls `draw` with the point, the index and the colour of every piece on the board.
void ForEachPiece(const Layout& layout, std::optional<int> selection, auto draw) {
  for (int piece = 0; piece < kPiecesPerSide; ++piece) {
    if (const auto cell = layout.computerPieces[piece]) draw(*cell, piece, kComputerColour);
    if (const auto cell = layout.playerPieces[piece]) {
      draw(*cell, piece, piece == selection ? kSelectedColour : kPlayerColour);
    }
  }
}

void DrawMiniature(QPainter& painter, const BoardGeometry& geometry, Miniature board, const Layout& layout) {
  ForEachPiece(layout, std::nullopt, [&](Cell cell, int /*piece*/, const QColor& colour) {
    DrawMiniPiece(painter, geometry.MiniaturePointAt(board, cell), geometry.Step(), colour);
  });
}

}  // namespace

BoardPainter::BoardPainter()
    : m_scenery(platform::SpritePath("fivepath/scenery")),
      m_board(platform::SpritePath("fivepath/board")),
      m_frame(platform::SpritePath("fivepath/frame")),
      m_panel(platform::SpritePath("fivepath/panel")) {}

void BoardPainter::ComposeBackdrop(QSize size, qreal density) {
  const BoardGeometry geometry(size);
  m_backdrop = QPixmap(size * density);
  m_backdrop.setDevicePixelRatio(density);
  QPainter painter(&m_backdrop);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);  // The scenery is scaled, and the frame turned.
  DrawScenery(painter, size, m_scenery);
  DrawPicture(painter, geometry.Board(), m_board);
  DrawFrame(painter, geometry.Board(), m_frame);
  DrawPicture(painter, geometry.Panel(), m_panel);

  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(kPixelCentre);
  DrawLines(painter, geometry);
  DrawEmptyMiniature(painter, geometry, Miniature::Before, "走子前");
  DrawEmptyMiniature(painter, geometry, Miniature::After, "走子后");
}

void BoardPainter::Paint(QPainter& painter, QSize size, const FivePathGame& game) {
  const BoardGeometry geometry(size);
  const qreal density = painter.device()->devicePixelRatioF();
  if (m_backdrop.size() != size * density) ComposeBackdrop(size, density);
  painter.drawPixmap(0, 0, m_backdrop);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  ForEachPiece(game.Root(), game.Selection(), [&](Cell cell, int piece, const QColor& colour) {
    DrawPiece(painter, geometry.PointAt(cell), geometry.Step(), piece + 1, colour);
  });
  DrawMiniature(painter, geometry, Miniature::Before, game.Before());
  DrawMiniature(painter, geometry, Miniature::After, game.After());
  painter.restore();
}

}  // namespace fivepath
