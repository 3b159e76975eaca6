#pragma once

#include <QPixmap>
#include <QPushButton>

namespace platform {

// A push button that is nothing but its picture: lighter under the mouse, sunken when pressed, pale when disabled.
class BitmapButton : public QPushButton {
 public:
  // It takes the size of `face`.
  BitmapButton(const QPixmap& face, const QString& toolTip, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_face;
};

}  // namespace platform
