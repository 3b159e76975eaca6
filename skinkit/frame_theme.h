#pragma once

#include <QMargins>
#include <optional>

#include "skinkit/skin_bitmap.h"

namespace skinkit {

class ThemeFile;

// One side of the frame. Along it the picture has a fixed near end, a middle that is repeated and a fixed far end;
// across it, an active half and then an inactive one.
struct BorderPicture {
  CMyBitmap bitmap;
  Qt::Orientation orientation = Qt::Horizontal;
  int nearEnd = 0;  // 0 <= nearEnd < farStart <= Length()
  int farStart = 0;

  int Length() const { return orientation == Qt::Horizontal ? bitmap.GetWidth() : bitmap.GetHeight(); }
  int Breadth() const { return orientation == Qt::Horizontal ? bitmap.GetHeight() : bitmap.GetWidth(); }
  int Thickness() const { return Breadth() / 2; }
};

// A title button's faces, side by side.
struct TitleButtonPicture {
  CMyBitmap bitmap;
  QRect place;  // x counts from the window's right edge, so it is negative. Empty without a picture.
};

// What a theme says about the frame. Whatever the file holds, these values are safe to draw with.
struct FrameTheme {
  // Nothing when a border or title-button picture cannot be loaded.
  static std::optional<FrameTheme> Load(const ThemeFile& file);

  QMargins Borders() const { return {left.Thickness(), top.Thickness(), right.Thickness(), bottom.Thickness()}; }
  QSize SmallestWindow() const;

  BorderPicture top, left, right, bottom;
  TitleButtonPicture close, minimize, maximize, restore;
  QPoint textShift;
  QColor titleText, inactiveTitleText;
  bool usesTran = false;  // Whether transColor is cut out of the title bar and its buttons.
  QColor transColor = kMagenta;

  // Part of the format, though nothing is drawn with them.
  CMyBitmap dialogBmp;
  QColor barColor, menuColor, buttonFace, buttonText, buttonHilight, buttonFocus;
};

}  // namespace skinkit
