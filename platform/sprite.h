#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

// A picture built in by lanchuan_embed, such as "lines/cell". It draws at its SVG's size and is already scaled for the
// screen's density, so keep it rather than loading it for every frame.
QPixmap LoadSprite(const QString& name);

// The resource behind a sprite, at twice the SVG's size; for QIcon and rich text.
QString SpritePath(const QString& name);

}  // namespace platform
