#include "platform/bitmap_button.h"

#include <QPainter>

namespace platform {
namespace {

// Washes a colour over the picture without spilling into its transparent parts.
QPixmap Tinted(QPixmap picture, const QColor& wash) {
  QPainter painter(&picture);
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.fillRect(picture.rect(), wash);
  painter.end();
  return picture;
}

}  // namespace

BitmapButton::BitmapButton(const QPixmap& face, const QString& toolTip, QWidget* parent)
    : QPushButton(parent), m_face(face) {
  setToolTip(toolTip);
  setAccessibleName(toolTip);
  setAttribute(Qt::WA_Hover);
  setFixedSize(BitmapButton::sizeHint());
}

QSize BitmapButton::sizeHint() const { return m_face.deviceIndependentSize().toSize(); }

void BitmapButton::paintEvent(QPaintEvent* /*event*/) {
  const bool tabbedTo = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
  QPainter painter(this);
  if (!isEnabled()) {
    painter.setOpacity(0.6);
    painter.drawPixmap(0, 0, Tinted(m_face, QColor(150, 150, 150, 150)));
  } else if (isDown()) {
    painter.drawPixmap(1, 1, Tinted(m_face, QColor(0, 0, 0, 40)));
  } else if (underMouse() || tabbedTo) {
    painter.drawPixmap(0, 0, Tinted(m_face, QColor(255, 255, 255, 45)));
  } else {
    painter.drawPixmap(0, 0, m_face);
  }
}

}  // namespace platform
