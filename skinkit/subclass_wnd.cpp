#include "skinkit/subclass_wnd.h"

#include <QScopedValueRollback>
#include <QWidget>
#include <utility>

namespace skinkit {

CSubclassWnd::~CSubclassWnd() { Subclass(nullptr); }

void CSubclassWnd::Subclass(QWidget* window) {
  if (IsSubclassed()) GetSubclassWndMap().Remove(*this);
  m_hWndHooked = window;
  if (window) GetSubclassWndMap().Add(window, *this);
}

bool CSubclassWnd::WindowProc(QEvent& event) { return m_pNext && m_pNext->WindowProc(event); }

bool CSubclassWnd::Default() { return CSubclassWnd::WindowProc(*GetSubclassWndMap().m_currentEvent); }

void CSubclassWndMap::Add(QWidget* window, CSubclassWnd& hook) {
  hook.m_pNext = std::exchange(m_firstHooks[window], &hook);
  if (hook.m_pNext) return;
  window->installEventFilter(this);
  connect(window, &QObject::destroyed, this, &CSubclassWndMap::RemoveAll);
}

void CSubclassWndMap::Remove(CSubclassWnd& hook) {
  QObject* window = hook.m_hWndHooked;
  CSubclassWnd** link = &m_firstHooks[window];
  while (*link != &hook) link = &(*link)->m_pNext;
  *link = std::exchange(hook.m_pNext, nullptr);

  if (Lookup(window)) return;
  m_firstHooks.remove(window);
  window->removeEventFilter(this);
  window->disconnect(this);
}

void CSubclassWndMap::RemoveAll(QObject* window) {
  while (CSubclassWnd* hook = Lookup(window)) hook->Subclass(nullptr);
}

bool CSubclassWndMap::SubclassWndProc(const QObject* window, QEvent& event) {
  // A handler may send further events; afterwards Default must mean the outer one again.
  const QScopedValueRollback current(m_currentEvent, &event);
  CSubclassWnd* first = Lookup(window);
  return first && first->WindowProc(event);
}

CSubclassWndMap& GetSubclassWndMap() {
  static CSubclassWndMap map;
  return map;
}

}  // namespace skinkit
