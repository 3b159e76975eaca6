#pragma once

#include <QFont>
#include <QPixmap>
#include <array>

#include "bubbles/rules/bubble_game.h"

class QPainter;

namespace bubbles {

inline constexpr QSize kWindowSize{760, 540};
inline constexpr QRect kLauncherArea{158, 422, 200, 118};
inline constexpr QRect kClockBarRect{531, 56, 218, 8};

QRect BubbleRect(Point centre);

// Draws a game: background, ceiling, bubbles, launcher, texts and clock bar.
class FieldPainter {
 public:
  FieldPainter();

  void Paint(QPainter& painter, const BubbleGame& game) const;

 private:
  void DrawField(QPainter& painter, const BubbleField& field) const;
  void DrawLauncherArea(QPainter& painter, const BubbleField& field) const;
  void DrawBubble(QPainter& painter, const QRect& place, int colour) const;
  void DrawTexts(QPainter& painter, const BubbleField& field) const;
  void DrawClockBar(QPainter& painter, int seconds) const;

  QPixmap m_background;
  QPixmap m_ceiling;
  QPixmap m_clockBar;
  std::array<QPixmap, kColourCount> m_bubbles;
  QFont m_font;
};

}  // namespace bubbles
