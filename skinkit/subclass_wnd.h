#pragma once

#include <QHash>
#include <QObject>

class QWidget;

namespace skinkit {

// Sees a widget's events before the widget does. The hooks of one widget form a chain, newest first, and each decides
// whether an event goes on. A hook comes off when it or its widget is destroyed.
class CSubclassWnd {
 public:
  CSubclassWnd() = default;
  CSubclassWnd(const CSubclassWnd&) = delete;
  CSubclassWnd& operator=(const CSubclassWnd&) = delete;
  virtual ~CSubclassWnd();

  // Leaves the present widget and becomes the newest hook of `window`, unless that is null.
  void Subclass(QWidget* window);
  bool IsSubclassed() const { return m_hWndHooked != nullptr; }

 protected:
  // True ends the event's way. When the whole chain says false, the widget gets the event.
  virtual bool WindowProc(QEvent& event);

  // Passes the event that is being handled on to the older hooks.
  bool Default();

  QWidget* Window() const { return m_hWndHooked; }

 private:
  friend class CSubclassWndMap;

  QWidget* m_hWndHooked = nullptr;
  CSubclassWnd* m_pNext = nullptr;
};

// Knows the newest hook of every hooked widget, and filters those widgets' events through their chains.
class CSubclassWndMap : public QObject {
 public:
  CSubclassWnd* Lookup(const QObject* window) const { return m_firstHooks.value(window); }

 private:
  friend class CSubclassWnd;

  void Add(QWidget* window, CSubclassWnd& hook);
  void Remove(CSubclassWnd& hook);
  void RemoveAll(QObject* window);
  bool SubclassWndProc(const QObject* window, QEvent& event);
  bool eventFilter(QObject* watched, QEvent* event) override { return SubclassWndProc(watched, *event); }

  QHash<const QObject*, CSubclassWnd*> m_firstHooks;
  QEvent* m_currentEvent = nullptr;
};

CSubclassWndMap& GetSubclassWndMap();

}  // namespace skinkit
