#include "skinkit/frame_painter.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <utility>

#include "platform/fonts.h"

namespace skinkit {
namespace {

constexpr int kCaptionFontSize = 12;

// In the order in which a title button's picture has them.
enum class Face { Normal, Pressed, Hover };

// How a side treats its far end. Themes are drawn to suit these one-pixel differences.
struct FarEnd {
  int cut = 0;    // The picture's last columns, which are left out.
  int shift = 0;  // Towards the end of the side.
};

void DrawSide(QPainter& painter, const BorderPicture& side, QPoint origin, int length, bool inactive, FarEnd farEnd) {
  const int half = inactive ? side.Thickness() : 0;
  const int thickness = inactive ? side.Breadth() - half : side.Thickness();
  const auto drawPiece = [&](int at, int from, int size) {
    if (side.orientation == Qt::Horizontal) {
      side.bitmap.Draw(painter, origin + QPoint(at, 0), {from, half, size, thickness});
    } else {
      side.bitmap.Draw(painter, origin + QPoint(0, at), {half, from, thickness, size});
    }
  };

  const int middle = side.farStart - side.nearEnd;
  const int farLength = side.Length() - side.farStart;
  drawPiece(0, 0, side.nearEnd);
  for (int at = side.nearEnd; at < length; at += middle) drawPiece(at, side.nearEnd, std::min(middle, length - at));
  drawPiece(length - farLength + farEnd.shift, side.farStart, farLength - farEnd.cut);
}

void DrawTop(QPainter& painter, const FrameTheme& theme, QPoint at, int length, bool inactive) {
  DrawSide(painter, theme.top, at, length, inactive, {.cut = 1, .shift = 1});
}

void DrawBottom(QPainter& painter, const FrameTheme& theme, QPoint at, int length, bool inactive) {
  DrawSide(painter, theme.bottom, at, length, inactive, {.cut = 1});
}

void DrawLeft(QPainter& painter, const FrameTheme& theme, QPoint at, int length, bool inactive) {
  DrawSide(painter, theme.left, at, length, inactive, {});
}

void DrawRight(QPainter& painter, const FrameTheme& theme, QPoint at, int length, bool inactive) {
  DrawSide(painter, theme.right, at, length, inactive, {});
}

// The three sides other than the title bar.
void DrawFrame(QPainter& painter, const FrameLayout& layout, bool inactive) {
  const FrameTheme& theme = layout.theme;
  const QRect client = QRect({}, layout.size) - theme.Borders();
  DrawLeft(painter, theme, {}, layout.size.height(), inactive);
  DrawRight(painter, theme, {client.right() + 1, 0}, layout.size.height(), inactive);
  DrawBottom(painter, theme, {client.left(), client.bottom() + 1}, client.width(), inactive);
}

// The title bar between the upper ends of the left and right sides.
CMyBitmap TitleStrip(const FrameLayout& layout, bool inactive) {
  const FrameTheme& theme = layout.theme;
  const QRect client = QRect({}, layout.size) - theme.Borders();
  CMyBitmap strip({layout.size.width(), client.top()});
  if (strip.IsLoaded()) {
    QPainter painter(strip.Canvas());
    DrawTop(painter, theme, {client.left(), 0}, client.width() + 1, inactive);
    DrawLeft(painter, theme, {}, theme.left.Length(), inactive);
    DrawRight(painter, theme, {client.right() + 1, 0}, theme.right.Length(), inactive);
  }
  return strip;
}

QRect StripRect(const FrameLayout& layout) { return {0, 0, layout.size.width(), layout.theme.top.Thickness()}; }

QRegion StripShape(const FrameLayout& layout, const CMyBitmap& strip) {
  return layout.theme.usesTran ? strip.CreateRegion(layout.theme.transColor) : StripRect(layout);
}

void DrawButton(QPainter& painter, const FrameLayout& layout, TitleButton button, Face face) {
  const QRect place = layout.GetButtonRect(button);
  const CMyBitmap& faces = layout.Picture(button).bitmap;
  const int left = static_cast<int>(face) * place.width();
  const bool hasFace = left + place.width() <= faces.GetWidth();
  faces.DrawTransparent(painter, place.topLeft(), {QPoint(hasFace ? left : 0, 0), place.size()},
                        layout.theme.transColor, layout.theme.usesTran);
}

void DrawButtons(QPainter& painter, const FrameLayout& layout, const FrameLook& look) {
  constexpr std::array kButtons{std::pair(TitleButton::Close, Hit::CloseButton),
                                std::pair(TitleButton::Minimize, Hit::MinButton),
                                std::pair(TitleButton::Maximize, Hit::MaxButton)};
  for (const auto& [button, hit] : kButtons) {
    const Face released = look.hover == hit ? Face::Hover : Face::Normal;
    DrawButton(painter, layout, button, look.down == hit ? Face::Pressed : released);
  }
}

void DrawCaptionText(QPainter& painter, const FrameLayout& layout, const FrameLook& look) {
  const QRect place = layout.CaptionTextRect();
  if (place.isEmpty()) return;
  painter.setFont(platform::TextFont(kCaptionFontSize));
  painter.setPen(look.active ? layout.theme.titleText : layout.theme.inactiveTitleText);
  painter.drawText(place, Qt::AlignVCenter | Qt::TextSingleLine,
                   ElideAfterWord(look.title, painter.fontMetrics(), place.width()));
}

}  // namespace

void PaintFrame(QPainter& painter, const FrameLayout& layout, const FrameLook& look) {
  const QRect window({}, layout.size);
  painter.setClipRegion(QRegion(window) - StripRect(layout) - (window - layout.theme.Borders()));
  DrawFrame(painter, layout, !look.active);

  const CMyBitmap strip = TitleStrip(layout, !look.active);
  painter.setClipRegion(StripShape(layout, strip));
  strip.DrawToRect(painter, StripRect(layout));
  DrawButtons(painter, layout, look);
  look.icon.paint(&painter, layout.IconRect());
  DrawCaptionText(painter, layout, look);
}

QRegion GetFrameRegion(const FrameLayout& layout) {
  const QRegion cutOut = QRegion(StripRect(layout)) - StripShape(layout, TitleStrip(layout, false));
  return QRegion(QRect({}, layout.size)) - cutOut;
}

QString ElideAfterWord(const QString& text, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  QTextBoundaryFinder words(QTextBoundaryFinder::Line, text);
  words.toEnd();
  while (words.toPreviousBoundary() > 0) {
    QString shortened = text.first(words.position()).trimmed() + "...";
    if (metrics.horizontalAdvance(shortened) <= width) return shortened;
  }
  return metrics.elidedText(text, Qt::ElideRight, width);
}

}  // namespace skinkit
