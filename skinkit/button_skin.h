#pragma once

#include <QMargins>

#include "skinkit/skin_bitmap.h"

namespace skinkit {

enum class ButtonFaceState { Normal, Hover, Pressed, Focused, Disabled };

// A theme's push-button picture: five strips side by side (normal, pressed, disabled, lit, spare), any of which is
// fitted to a button by keeping its corners and stretching the rest.
class CButtonSkin {
 public:
  // After a failure the earlier picture, if there was one, is still there.
  bool LoadSkin(const QString& themeFile);
  bool IsLoaded() const { return m_bmp.IsLoaded(); }

  // Draws a face of this size at the painter's origin.
  void DrawState(QPainter& painter, QSize size, ButtonFaceState state) const;

 private:
  void DrawStretched(QPainter& painter, QSize size, const QRect& strip) const;

  CMyBitmap m_bmp;
  QMargins m_margins;  // They always leave a strip at least one pixel to stretch.
  int m_nTrans = 0;    // Part of the format, though magenta is cut out whatever it says.
};

}  // namespace skinkit
