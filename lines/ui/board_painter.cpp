#include "lines/ui/board_painter.h"

#include <QPainter>
#include <algorithm>

#include "common/ui/bmp_file.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/sprite.h"

namespace lines {
namespace {

constexpr std::array<const char*, kColourCount> kColourNames{"red", "yellow", "green", "blue", "purple", "white"};
constexpr int kBallSize = 56;
constexpr QPoint kBallOffset{3, 3};
constexpr QPoint kPreviewOffset{22, 22};
constexpr QRect kScoreRect{560, 16, 200, 24};
constexpr QColor kScoreColour{0, 255, 0};

QPixmap ComposeBackground() {
  const QPixmap tile = platform::LoadSprite("lines/cell");
  QPixmap background =
      platform::MakeBackdrop(kWindowSize, platform::kInk, common::CScrambledBitmap("sanq.bg").Bitmap());
  QPainter painter(&background);
  for (const Cell cell : kAllCells) painter.drawPixmap(CellRect(cell).topLeft(), tile);
  painter.end();
  return background;
}

QPoint BallPosition(Cell cell) { return CellRect(cell).topLeft() + kBallOffset; }

void PaintSquashed(QPainter& painter, QPoint corner, const QPixmap& ball, int height) {
  if (height == 0) return;
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QRect(corner, QSize(kBallSize, height)), ball);
  painter.restore();
}

}  // namespace

QRect CellRect(Cell cell) { return {cell.column * kCellSize, cell.row * kCellSize, kCellSize, kCellSize}; }

Cell CellAt(QPoint point) { return {point.x() / kCellSize, point.y() / kCellSize}; }

BoardPainter::BoardPainter() : m_background(ComposeBackground()), m_font(platform::TextFont(16)) {
  for (int colour = 0; colour < kColourCount; ++colour) {
    m_balls[colour] = platform::LoadSprite(QString("lines/ball_") + kColourNames[colour]);
    m_previews[colour] = platform::LoadSprite(QString("lines/preview_") + kColourNames[colour]);
  }
}

void BoardPainter::Paint(QPainter& painter, const LinesGame& game, int bounce) const {
  painter.save();
  platform::SmoothSpritesIfNeeded(painter);
  painter.drawPixmap(0, 0, m_background);
  for (const Cell cell : kAllCells) PaintCell(painter, game, cell, bounce);
  if (const auto walker = game.WalkingBall()) painter.drawPixmap(BallPosition(walker->cell), m_balls[walker->colour]);
  PaintScore(painter, game.Board());
  painter.restore();
}

void BoardPainter::PaintCell(QPainter& painter, const LinesGame& game, Cell cell, int bounce) const {
  const Ball ball = game.Board().At(cell);
  if (ball.size == Ball::Size::Preview) {
    painter.drawPixmap(CellRect(cell).topLeft() + kPreviewOffset, m_previews[ball.colour]);
  }
  if (!ball.IsFull()) return;

  const QPoint bounced = BallPosition(cell) + QPoint(0, bounce);
  if (std::ranges::count(game.Board().MarkedCells(), cell) > 0) {
    PaintSquashed(painter, bounced, m_balls[ball.colour], kBallSize * game.RemovalHeight() / LinesGame::kFullHeight);
  } else {
    painter.drawPixmap(game.Selection() == cell ? bounced : BallPosition(cell), m_balls[ball.colour]);
  }
}

void BoardPainter::PaintScore(QPainter& painter, const BallBoard& board) const {
  painter.setFont(m_font);
  painter.setPen(kScoreColour);
  painter.drawText(kScoreRect, QString("级别:%1  得分:%2").arg(board.Level()).arg(board.Score()));
}

}  // namespace lines
