#include "skinkit/frame_layout.h"

#include <array>
#include <utility>

namespace skinkit {
namespace {

constexpr int kCaptionTop = 5;
constexpr int kIconSize = 16;

// `right` and `bottom` lie just outside.
QRect Between(int left, int top, int right, int bottom) { return {left, top, right - left, bottom - top}; }

}  // namespace

Qt::Edges SizingEdges(Hit hit) {
  switch (hit) {
    case Hit::Left:
      return Qt::LeftEdge;
    case Hit::Right:
      return Qt::RightEdge;
    case Hit::Top:
      return Qt::TopEdge;
    case Hit::TopLeft:
      return Qt::TopEdge | Qt::LeftEdge;
    case Hit::TopRight:
      return Qt::TopEdge | Qt::RightEdge;
    case Hit::Bottom:
      return Qt::BottomEdge;
    case Hit::BottomLeft:
      return Qt::BottomEdge | Qt::LeftEdge;
    case Hit::BottomRight:
      return Qt::BottomEdge | Qt::RightEdge;
    default:
      return {};
  }
}

const TitleButtonPicture& FrameLayout::Picture(TitleButton button) const {
  if (button == TitleButton::Close) return theme.close;
  if (button == TitleButton::Minimize) return theme.minimize;
  return maximized && theme.restore.bitmap.IsLoaded() ? theme.restore : theme.maximize;
}

QRect FrameLayout::GetButtonRect(TitleButton button) const {
  const bool windowHasIt = button == TitleButton::Close || (button == TitleButton::Minimize ? minBox : maxBox);
  const QRect& place = Picture(button).place;
  return windowHasIt && !place.isEmpty() ? place.translated(size.width(), 0) : QRect();
}

QRect FrameLayout::IconRect() const { return {theme.left.Thickness(), kCaptionTop, kIconSize, kIconSize}; }

QRect FrameLayout::CaptionTextRect() const {
  const int farEnd = theme.top.Length() - theme.top.farStart;
  return Between(theme.textShift.x(), theme.textShift.y(), size.width() - farEnd, theme.top.Thickness());
}

Hit FrameLayout::HitTest(QPoint point) const {
  const QMargins borders = theme.Borders();
  const int width = size.width();
  const int height = size.height();
  const int left = borders.left();
  const int top = borders.top();
  const int right = width - borders.right();
  const int bottom = height - borders.bottom();

  // Where areas overlap, the earlier one counts.
  const std::array<std::pair<Hit, QRect>, 13> areas{{
      {Hit::CloseButton, GetButtonRect(TitleButton::Close)},
      {Hit::MinButton, GetButtonRect(TitleButton::Minimize)},
      {Hit::MaxButton, GetButtonRect(TitleButton::Maximize)},
      {Hit::SystemMenu, IconRect()},
      {Hit::TopLeft, Between(0, 0, left, top)},
      {Hit::TopRight, Between(right, 0, width, top)},
      {Hit::BottomLeft, Between(0, bottom, left, height)},
      {Hit::BottomRight, Between(right, bottom, width, height)},
      {Hit::Left, Between(0, top, left, bottom)},
      {Hit::Right, Between(right, top, width, bottom)},
      {Hit::Bottom, Between(left, bottom, right, height)},
      {Hit::Top, Between(left, 0, right, borders.bottom())},
      {Hit::Caption, Between(left, kCaptionTop, right, top)},
  }};
  const bool canSize = sizable && !maximized;
  for (const auto& [hit, area] : areas) {
    if (!area.isEmpty() && area.contains(point) && (canSize || !SizingEdges(hit))) return hit;
  }
  return Hit::Client;
}

}  // namespace skinkit
