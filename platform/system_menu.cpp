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
  QAction* restore = addAction("还原(&R)", this, [this] { CarryOut(Command::Restore); });
  QAction* minimize = addAction("最小化(&N)", this, [this] { CarryOut(Command::Minimize); });
  QAction* maximize = addAction("最大化(&X)", this, [this] { CarryOut(Command::Maximize); });
  addAction("关闭(&C)", window, &QWidget::close);

  connect(this, &QMenu::aboutToShow, this, [=, this] {
    const bool canMaximize = window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    const bool isMaximized = m_frame ? m_frame->IsMaximized() : window->isMaximized();
    restore->setVisible(canMaximize && isMaximized);
    maximize->setVisible(canMaximize && !isMaximized);
    minimize->setVisible(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  });
}

void SystemMenu::CarryOut(Command command) {
  if (m_frame) return m_frame->OnCommand(command);
  switch (command) {
    case Command::Restore:
      return parentWidget()->showNormal();
    case Command::Minimize:
      return parentWidget()->showMinimized();
    case Command::Maximize:
      return parentWidget()->showMaximized();
  }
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
