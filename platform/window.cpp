#include "platform/window.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {
namespace {

// The frame's real size is unknown until the window shows.
constexpr int kUsualTitleHeight = 30;

}  // namespace

void SetUpFixedWindow(QWidget* window, QSize clientSize) {
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  window->setFixedSize(clientSize);
  CentreOnScreen(window);
}

void CentreOnScreen(QWidget* window) {
  const QRect screen = window->screen()->availableGeometry();
  const int titleHeight = window->windowFlags().testFlag(Qt::FramelessWindowHint) ? 0 : kUsualTitleHeight;
  const QSize spare = screen.size() - window->size() - QSize(0, titleHeight);
  window->move(screen.topLeft() + QPoint(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2)));
}

}  // namespace platform
