#pragma once

#include "skinkit/frame_theme.h"

namespace skinkit {

enum class TitleButton { Close, Maximize, Minimize };

// What lies under a point of the window.
enum class Hit {
  Client,
  Caption,
  SystemMenu,
  CloseButton,
  MinButton,
  MaxButton,
  Left,
  Right,
  Top,
  TopLeft,
  TopRight,
  Bottom,
  BottomLeft,
  BottomRight,
};

// The edges that dragging there moves; none outside the sizing areas.
Qt::Edges SizingEdges(Hit hit);

// Where the parts of a theme's frame lie on one window at one moment, counted from the window's corner.
struct FrameLayout {
  const FrameTheme& theme;
  QSize size;
  bool sizable = false;
  bool minBox = false;
  bool maxBox = false;
  bool maximized = false;

  // For Maximize this is the restore picture while the window is maximized, if the theme has one.
  const TitleButtonPicture& Picture(TitleButton button) const;

  // Empty when the theme or the window has no such button.
  QRect GetButtonRect(TitleButton button) const;

  QRect IconRect() const;
  QRect CaptionTextRect() const;
  Hit HitTest(QPoint point) const;
};

}  // namespace skinkit
