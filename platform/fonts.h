#pragma once

#include <QFont>

namespace platform {

inline constexpr int kDialogFontSize = 13;

// 宋体, or the text face that stands in for it.
QFont TextFont(int pixelSize, QFont::Weight weight = QFont::Normal);

// 隶书, or the brush face that stands in for it.
QFont BrushFont(int pixelSize, QFont::Weight weight = QFont::Normal);

}  // namespace platform
