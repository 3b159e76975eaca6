#pragma once

#include <QPixmap>
#include <QString>

class QPainter;

namespace platform {

// A picture built in by lanchuan_embed, such as "lines/cell". It draws at its SVG's size and is already scaled for the
// screen's density, so keep it rather than loading it for every frame.
QPixmap LoadSprite(const QString& name);

// The resource behind a sprite, at twice the SVG's size; for QIcon and rich text.
QString SpritePath(const QString& name);

// Has the painter smooth sprites only where the screen's density is not theirs: on a dense screen it is slow.
void SmoothSpritesIfNeeded(QPainter& painter);

// Draws `part` of a sprite, measured as in its SVG, with its corner at `target`. An empty part draws nothing.
void DrawSpritePart(QPainter& painter, QPoint target, const QPixmap& sprite, const QRect& part);

// A window's background, scaled once to the density of the sprites: `picture` on a ground that shows where it is
// missing.
QPixmap MakeBackdrop(QSize size, const QColor& ground, const QPixmap& picture);

}  // namespace platform
