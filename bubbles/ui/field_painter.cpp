#include "bubbles/ui/field_painter.h"

#include <QPainter>

#include "common/ui/bmp_file.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/sprite.h"

namespace bubbles {
namespace {

constexpr std::array<const char*, kColourCount> kColourNames{"red", "yellow", "green", "blue", "purple"};
constexpr QPoint kCeilingAtStart{14, -404};
constexpr Point kNextBubble{258, 507};
constexpr QRect kLauncherArc{226, 491, 64, 64};
constexpr int kHalfCircle = 180 * 16;  // In Qt's unit of angle.
constexpr int kLauncherPenWidth = 5;
constexpr QRect kScoreRect{550, 20, 210, 24};
constexpr QRect kTurnHelpRect{358, 470, 150, 24};
constexpr QRect kShootHelpRect{20, 470, 150, 24};
constexpr QColor kScoreColour{0, 128, 0};
constexpr QColor kLauncherColour{0, 196, 0};

// The middle of the pixel, which is also the middle of a bubble drawn there.
QPointF MiddleOf(Point point) { return {point.x + 0.5, point.y + 0.5}; }

// A popping bubble shrinks to its centre, a falling one collapses onto its lower edge.
QRect VanishingRect(QRect place, VanishingBubble::Kind kind, int size) {
  const int lost = kBubbleSize - size;
  if (kind == VanishingBubble::Kind::Falling) return place.adjusted(0, lost, 0, 0);
  return {place.x() + lost / 2, place.y() + lost / 2, size, size};
}

}  // namespace

QRect BubbleRect(Point centre) {
  return {centre.x - kBubbleSize / 2, centre.y - kBubbleSize / 2, kBubbleSize, kBubbleSize};
}

FieldPainter::FieldPainter()
    : m_background(platform::MakeBackdrop(kWindowSize, platform::kInk, common::CScrambledBitmap("yuw.bg").Bitmap())),
      m_ceiling(platform::LoadSprite("bubbles/ceiling")),
      m_clockBar(platform::LoadSprite("bubbles/clock_bar")),
      m_font(platform::TextFont(16)) {
  for (int i = 0; i < kColourCount; ++i) m_bubbles[i] = platform::LoadSprite(QString("bubbles/") + kColourNames[i]);
}

void FieldPainter::Paint(QPainter& painter, const BubbleGame& game) const {
  painter.save();
  platform::SmoothSpritesIfNeeded(painter);
  painter.drawPixmap(0, 0, m_background);
  if (game.Field().HasBegun()) DrawField(painter, game.Field());
  DrawTexts(painter, game.Field());
  DrawLauncherArea(painter, game.Field());
  DrawClockBar(painter, game.Seconds());
  painter.restore();
}

void FieldPainter::DrawField(QPainter& painter, const BubbleField& field) const {
  const auto placeOf = [&](Cell cell) { return BubbleRect(CentreOf(cell, field.Descents())); };
  painter.drawPixmap(kCeilingAtStart + QPoint(0, field.Descents() * kRowHeight), m_ceiling);
  for (const Cell cell : AllCells()) DrawBubble(painter, placeOf(cell), field.Grid().At(cell));

  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const VanishingBubble& bubble : field.Vanishing()) {
    DrawBubble(painter, VanishingRect(placeOf(bubble.cell), bubble.kind, field.VanishingSize()), bubble.colour);
  }
  painter.restore();
}

void FieldPainter::DrawLauncherArea(QPainter& painter, const BubbleField& field) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kLauncherColour, kLauncherPenWidth, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(MiddleOf(kLauncherPivot), MiddleOf(field.LauncherTip()));
  painter.drawArc(QRectF(kLauncherArc).translated(MiddleOf({})), 0, kHalfCircle);
  painter.restore();
  DrawBubble(painter, BubbleRect(field.CurrentPosition()), field.CurrentColour());
  DrawBubble(painter, BubbleRect(kNextBubble), field.NextColour());
}

void FieldPainter::DrawBubble(QPainter& painter, const QRect& place, int colour) const {
  if (colour != kNoBubble) painter.drawPixmap(place, m_bubbles[colour - 1]);
}

void FieldPainter::DrawTexts(QPainter& painter, const BubbleField& field) const {
  painter.save();
  painter.setFont(m_font);
  painter.setPen(kScoreColour);
  painter.drawText(kScoreRect, QString("第%1关 得分:%2").arg(field.Level() + 1).arg(field.Score()));
  painter.setPen(kLauncherColour);
  painter.drawText(kTurnHelpRect, "光标左右键改变角度");
  painter.drawText(kShootHelpRect, "光标上键--射击");
  painter.restore();
}

void FieldPainter::DrawClockBar(QPainter& painter, int seconds) const {
  painter.fillRect(kClockBarRect.adjusted(-1, -1, 1, 1), platform::kInk);
  painter.fillRect(kClockBarRect, platform::kLightPaper);
  const int width = seconds * kClockBarRect.width() / BubbleGame::kSecondsPerDescent;
  platform::DrawSpritePart(painter, kClockBarRect.topLeft(), m_clockBar, {0, 0, width, kClockBarRect.height()});
}

}  // namespace bubbles
