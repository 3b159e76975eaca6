#include "hall/ui/hall_look.h"

#include <QPushButton>

#include "platform/link_label.h"
#include "platform/palette.h"

namespace hall {

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QLabel* MakeCaption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, platform::kLightPaper);
  label->setPalette(palette);
  return label;
}

QPushButton* MakeButton(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAutoDefault(false);
  return button;
}

platform::LinkLabel* MakeLink(const QString& text, const QString& target, QWidget* parent) {
  auto* link = new platform::LinkLabel(text, target, parent);
  link->SetColours({.link = Qt::blue, .visited = Qt::blue, .hover = Qt::green});
  return link;
}

platform::LinkLabel* MakeHomeLink(const QString& target, QWidget* parent) {
  platform::LinkLabel* link = MakeLink("主页", target, parent);
  link->setObjectName("homeLink");
  link->setAlignment(Qt::AlignCenter);
  SetBackground(link, platform::kPaper);
  return link;
}

}  // namespace hall
