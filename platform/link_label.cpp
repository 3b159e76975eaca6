#include "platform/link_label.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace platform {

LinkLabel::LinkLabel(const QString& text, const QString& target, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  SetTarget(target);
  Recolour(false);
}

void LinkLabel::SetTarget(const QString& target) {
  m_target = target;
  setToolTip(target);
}

void LinkLabel::SetColours(const Colours& colours) {
  m_colours = colours;
  Recolour(underMouse());
}

void LinkLabel::enterEvent(QEnterEvent* /*event*/) { Recolour(true); }

void LinkLabel::leaveEvent(QEvent* /*event*/) { Recolour(false); }

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  if (QDesktopServices::openUrl(QUrl::fromUserInput(m_target))) m_visited = true;
}

void LinkLabel::Recolour(bool hovered) {
  const QColor resting = m_visited ? m_colours.visited : m_colours.link;
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, hovered ? m_colours.hover : resting);
  setPalette(colours);
}

}  // namespace platform
