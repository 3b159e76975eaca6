#include "platform/system_menu.h"

#include <QContextMenuEvent>
#include <QShortcut>

namespace platform {

SystemMenu::SystemMenu(QWidget* window, RightClick rightClick) : QMenu(window), m_rightClick(rightClick) {
  setObjectName("systemMenu");
  AddWindowItems();
  window->installEventFilter(this);
  connect(new QShortcut(Qt::SHIFT | Qt::Key_F10, window), &QShortcut::activated, this, &SystemMenu::PopUpInCorner);
}

void SystemMenu::AddAboutItem(const QString& text, std::function<void()> showAboutBox) {
  addSeparator();
  addAction(text, this, std::move(showAboutBox));
}

void SystemMenu::AddWindowItems() {
  QWidget* window = parentWidget();
  QAction* restore = addAction("还原(&R)", window, &QWidget::showNormal);
  QAction* minimize = addAction("最小化(&N)", window, &QWidget::showMinimized);
  QAction* maximize = addAction("最大化(&X)", window, &QWidget::showMaximized);
  addAction("关闭(&C)", window, &QWidget::close);

  connect(this, &QMenu::aboutToShow, this, [=] {
    const bool canMaximize = window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    restore->setVisible(canMaximize && window->isMaximized());
    maximize->setVisible(canMaximize && !window->isMaximized());
    minimize->setVisible(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  });
}

void SystemMenu::PopUpInCorner() { popup(parentWidget()->mapToGlobal(parentWidget()->contentsRect().topLeft())); }

bool SystemMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != parent() || event->type() != QEvent::ContextMenu) return QMenu::eventFilter(watched, event);
  const auto* request = static_cast<QContextMenuEvent*>(event);
  if (request->reason() != QContextMenuEvent::Mouse) {
    PopUpInCorner();
  } else if (m_rightClick == RightClick::OpensMenu) {
    popup(request->globalPos());
  }
  return true;
}

}  // namespace platform
