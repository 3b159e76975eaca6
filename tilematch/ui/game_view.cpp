#include "tilematch/ui/game_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "common/ui/picture_image.h"
#include "common/ui/score_file.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/sprite.h"
#include "tilematch/rules/jpeg/jpeg_decoder.h"

namespace tilematch {
namespace {

constexpr QRect kStatusArea{0, 0, kViewSize.width(), 65};
constexpr QRect kBarFrame{248, 40, 304, 20};
constexpr QRect kFullBar{250, 42, TileGame::kFullTime, 16};
constexpr int kPathWidth = 6;

constexpr QColor kLabelColour{255, 255, 0};
constexpr QColor kBonusColour{255, 0, 255};
constexpr QColor kNumberColour{0, 255, 0};
constexpr QColor kNameColour{128, 128, 255};
constexpr QColor kBarFrameColour{0, 255, 255};
constexpr QColor kBarColour{255, 0, 0};
constexpr QColor kPathColour{255, 128, 0};

// Null if the file is missing or damaged.
QPixmap LoadTitlePicture() {
  CJpegDecoder decoder;
  decoder.Load(platform::AsBytes(platform::ReadFile("vobtr.bg").value_or("")));
  const auto picture = decoder.BuildDib();
  return picture ? QPixmap::fromImage(common::ToImage(*picture)) : QPixmap();
}

// The text's line is as high as its font's size, whichever face stands in.
void DrawText(QPainter& painter, QPoint topLeft, const QColor& colour, const QString& text) {
  painter.setPen(colour);
  painter.drawText(QRect(topLeft, QSize(1, painter.font().pixelSize())), Qt::AlignVCenter | Qt::TextDontClip, text);
}

}  // namespace

GameView::GameView(const TileGame& game, QWidget* parent)
    : QWidget(parent),
      m_game(game),
      m_title(platform::MakeBackdrop(kViewSize, Qt::black, LoadTitlePicture())),
      m_statusFont(platform::TextFont(16)),
      m_numberFont(platform::BrushFont(30, QFont::ExtraBold)) {
  setFixedSize(kViewSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect GameView::CellRect(Cell cell) const {
  const Point topLeft = m_game.Board().Geometry().TopLeft(cell);
  return {topLeft.x, topLeft.y, kCellWidth, kCellHeight};
}

void GameView::RedrawMarks() {
  for (const Cell cell : m_game.Board().Grid().Tiles()) {
    if (m_game.MarkAt(cell) != m_drawnMarks[cell.column][cell.row]) RedrawCell(cell);
  }
}

void GameView::RedrawCell(Cell cell) { update(QRect(CellRect(cell).topLeft(), kTileSize)); }

void GameView::RedrawTimeBar() { update(kFullBar); }

void GameView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  platform::SmoothSpritesIfNeeded(painter);
  if (!m_game.IsPlaying()) return painter.drawPixmap(0, 0, m_title);

  painter.fillRect(event->rect(), Qt::black);
  DrawBoard(painter, event->rect());
  if (event->rect().intersects(kStatusArea)) {
    if (!kFullBar.contains(event->rect())) DrawStatus(painter);
    DrawTimeBar(painter);
  }
  if (m_game.Path()) DrawPath(painter, *m_game.Path());
}

// In column order, each tile covers the sides of those left of it and above it.
void GameView::DrawBoard(QPainter& painter, const QRect& area) {
  if (!m_sprites) m_sprites.emplace();
  const TileGrid& grid = m_game.Board().Grid();
  for (const Cell cell : grid.Tiles()) {
    const QRect tile(CellRect(cell).topLeft(), kTileSize);
    if (!area.intersects(tile)) continue;
    const TileGame::Mark mark = m_game.MarkAt(cell);
    m_sprites->DrawTile(painter, tile.topLeft(), grid[cell], m_game.Board().TileStyle(), mark);
    m_drawnMarks[cell.column][cell.row] = mark;
  }
}

void GameView::DrawStatus(QPainter& painter) const {
  painter.setFont(m_statusFont);
  DrawText(painter, {20, 13}, kLabelColour, "难度:");
  DrawText(painter, {20, 43}, kLabelColour, "洗牌:");
  DrawText(painter, {160, 13}, kLabelColour, "关卡:");
  DrawText(painter, {160, 43}, kLabelColour, "提示:");
  DrawText(painter, {580, 23}, kLabelColour, "得分:");
  if (const Bonus* bonus = m_game.ShownBonus()) DrawText(painter, {390, 13}, kBonusColour, bonus->text);

  painter.setFont(m_numberFont);
  DrawText(painter, {70, 35}, kNumberColour, QString::number(m_game.Reshuffles()));
  DrawText(painter, {210, 5}, kNumberColour, QString::number(m_game.Stage() - 1));
  DrawText(painter, {210, 35}, kNumberColour, QString::number(m_game.Hints()));
  DrawText(painter, {630, 15}, kNumberColour, QString::number(m_game.Score()));
  DrawText(painter, {70, 5}, kNameColour, common::kLevelNames.at(m_game.Board().Level() - 1));
  DrawText(painter, {250, 5}, kNameColour, kShiftModeNames.at(m_game.Stage() - 1));
}

void GameView::DrawTimeBar(QPainter& painter) const {
  painter.fillRect(kBarFrame, kBarFrameColour);
  painter.fillRect(kBarFrame.adjusted(1, 1, -1, -1), Qt::black);
  painter.fillRect(QRect(kFullBar.topLeft(), QSize(std::min(m_game.Time(), kFullBar.width()), kFullBar.height())),
                   kBarColour);
}

void GameView::DrawPath(QPainter& painter, const TilePath& path) const {
  QPolygonF line;
  for (const Cell cell : path) line << QRectF(CellRect(cell)).center();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kPathColour, kPathWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(line);
}

}  // namespace tilematch
