#pragma once

#include <QStringList>

class QWidget;

namespace platform {

struct AboutText {
  QString caption;
  QStringList lines;       // The first is the heading.
  bool makerLinks = true;  // Whether the maker's web page and mail address follow.
  QString button = "确定";
};

// Shows the program's icon and the text in a modal box.
void ShowAboutBox(QWidget* parent, const AboutText& text);

}  // namespace platform
