#include "swapmatch/ui/scene_painter.h"

#include <QPainter>
#include <algorithm>

#include "common/ui/bmp_file.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/sprite.h"

namespace swapmatch {
namespace {

// The first levels use the first five, so those are the easiest to tell apart.
constexpr std::array<const char*, kKindCount> kGemNames{"ruby",     "sapphire",   "emerald", "citrine",   "moonstone",
                                                        "amethyst", "aquamarine", "amber",   "tourmaline"};
constexpr QPoint kSmallBoardOrigin{30, 30};
constexpr QPoint kGemOffset{2, 2};
constexpr QRect kScoreRect{570, 10, 190, 20};
constexpr QRect kHintsRect{650, 38, 110, 20};
constexpr QColor kTextColour{128, 0, 128};
constexpr QColor kSelectionColour{0, 255, 0};
constexpr QColor kHintColour{0, 0, 255};
constexpr int kFrameWidth = 3;

bool IsLarge(const GemGrid& grid) { return grid.Size() == kLargestSize; }

QPoint BoardOrigin(const GemGrid& grid) { return IsLarge(grid) ? QPoint() : kSmallBoardOrigin; }

// The picture shows the small board. The large one is made of copies of its first cell.
QPixmap WithLargeBoard(QPixmap background, const common::CScrambledBitmap& picture) {
  QPainter painter(&background);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const GemGrid grid(kLargestSize);
  for (const Cell cell : grid.Cells()) picture.Draw(painter, CellRect(grid, cell), kSmallBoardOrigin);
  painter.end();
  return background;
}

// A pale casing lifts the frame off the dark board.
void DrawFrame(QPainter& painter, const QRect& cell, const QColor& colour) {
  const QRectF outline = QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(platform::kLightPaper, kFrameWidth + 2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
  painter.drawRect(outline);
  painter.setPen(QPen(colour, kFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
  painter.drawRect(outline);
  painter.restore();
}

}  // namespace

QRect CellRect(const GemGrid& grid, Cell cell) {
  return {BoardOrigin(grid) + QPoint(cell.column, cell.row) * kCellPitch, QSize(kCellPitch, kCellPitch)};
}

Cell CellAt(const GemGrid& grid, QPoint point) {
  const QPoint offset = point - BoardOrigin(grid);
  return {offset.x() / kCellPitch, offset.y() / kCellPitch};
}

ScenePainter::ScenePainter() : m_timeBar(platform::LoadSprite("swapmatch/time_bar")), m_font(platform::TextFont(16)) {
  const common::CScrambledBitmap picture("qeb.bg");
  m_smallBoardBackground = platform::MakeBackdrop(kWindowSize, Qt::black, picture.Bitmap());
  m_largeBoardBackground = WithLargeBoard(m_smallBoardBackground, picture);
  for (int i = 0; i < kKindCount; ++i) m_gems[i] = platform::LoadSprite(QString("swapmatch/") + kGemNames[i]);
}

void ScenePainter::DrawScene(QPainter& painter, const GemGame& game) const {
  const GemGrid& grid = game.Board().Grid();
  painter.save();
  platform::SmoothSpritesIfNeeded(painter);
  painter.drawPixmap(0, 0, IsLarge(grid) ? m_largeBoardBackground : m_smallBoardBackground);
  for (const Cell cell : grid.Cells()) DrawSprite(painter, BoardOrigin(grid), game.Board().Sprite(cell));
  if (const auto hint = game.Hint()) {
    for (const Cell cell : {hint->first, hint->second}) DrawFrame(painter, CellRect(grid, cell), kHintColour);
  }
  if (const auto selection = game.Selection()) DrawFrame(painter, CellRect(grid, *selection), kSelectionColour);
  DrawStatus(painter, game);
  painter.restore();
}

// A shrinking gem slides out of its cell to the left.
void ScenePainter::DrawSprite(QPainter& painter, QPoint boardOrigin, const GemSprite& sprite) const {
  if (sprite.gem == kNoGem) return;
  const QPoint corner = boardOrigin + QPoint(sprite.x, sprite.y) + kGemOffset;
  platform::DrawSpritePart(painter, corner, m_gems[sprite.gem - 1], {kGemSize - sprite.size, 0, sprite.size, kGemSize});
}

void ScenePainter::DrawStatus(QPainter& painter, const GemGame& game) const {
  const int percent = std::min(100, game.Board().Matches() * 100 / kMatchesPerLevel);
  painter.save();
  painter.setFont(m_font);
  painter.setPen(kTextColour);
  painter.drawText(kScoreRect, Qt::TextSingleLine,
                   QString("第%1关 得分:%2 (%3%)").arg(game.LevelNumber()).arg(game.Board().Score()).arg(percent));
  painter.drawText(kHintsRect, Qt::TextSingleLine, QString(":%1  生命:%2").arg(game.Hints()).arg(game.Lives()));
  painter.restore();

  if (game.TimeLimit() == 0) return;
  const int width = game.Elapsed() * kTimeBarRect.width() / game.TimeLimit();
  platform::DrawSpritePart(painter, kTimeBarRect.topLeft(), m_timeBar, {0, 0, width, kTimeBarRect.height()});
}

}  // namespace swapmatch
