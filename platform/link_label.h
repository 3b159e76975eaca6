#pragma once

#include <QLabel>

#include "platform/palette.h"

namespace platform {

// An underlined text that opens a web page or starts a mail when it is clicked.
class LinkLabel : public QLabel {
 public:
  struct Colours {
    QColor link = kRiverBlue;
    QColor visited = kRiverBlue;
    QColor hover = kCinnabar;
  };

  LinkLabel(const QString& text, const QString& target, QWidget* parent = nullptr);

  const QString& Target() const { return m_target; }
  void SetTarget(const QString& target);
  void SetColours(const Colours& colours);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Recolour(bool hovered);

  QString m_target;
  Colours m_colours;
  bool m_visited = false;
};

}  // namespace platform
