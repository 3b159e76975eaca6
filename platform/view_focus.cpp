#include "platform/view_focus.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

// A child of the view, so that it never outlives it. It calls nothing of the window, which may be half destroyed.
class ViewFocus : public QObject {
 public:
  ViewFocus(QMainWindow* window, QWidget* view)
      : QObject(view), m_window(window), m_view(view), m_bar(window->menuBar()) {
    window->installEventFilter(this);
    m_bar->installEventFilter(this);
    for (QAction* action : window->findChildren<QAction*>()) {
      connect(action, &QAction::triggered, view, qOverload<>(&QWidget::setFocus));
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_window && event->type() == QEvent::WindowActivate) m_view->setFocus();
    // A key may end the bar's work without a command, and the bar handles the key after this filter.
    if (watched == m_bar.data() && event->type() == QEvent::KeyPress) {
      QTimer::singleShot(0, this, [this] {
        const auto* bar = qobject_cast<const QMenuBar*>(m_bar);
        if (bar && !bar->activeAction()) m_view->setFocus();
      });
    }
    return false;
  }

 private:
  const QObject* m_window;
  QWidget* m_view;
  QPointer<QObject> m_bar;
};

}  // namespace

void KeepFocusOnView(QMainWindow* window, QWidget* view) { new ViewFocus(window, view); }

}  // namespace platform
