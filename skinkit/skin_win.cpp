#include "skinkit/skin_win.h"

#include <QPainter>
#include <QScreen>
#include <QtEvents>
#include <utility>

#include "skinkit/frame_painter.h"
#include "skinkit/theme_file.h"

namespace skinkit {
namespace {

bool IsClickOnFrame(const QContextMenuEvent& request, const QWidget& window) {
  return request.reason() == QContextMenuEvent::Mouse && !window.contentsRect().contains(request.pos());
}

}  // namespace

CSkinWin::~CSkinWin() {
  if (m_menu) m_menu->SetFrame(nullptr);
}

bool CSkinWin::LoadSkin(const QString& themeFile) {
  m_theme = FrameTheme::Load(ThemeFile(themeFile));
  if (IsSubclassed()) OnFrameChanged();
  return m_theme.has_value();
}

bool CSkinWin::InstallSkin(QWidget* window) {
  if (!window || !m_theme) return false;
  AdoptSystemMenu(*window);  // First, so that the frame sees a right click before a new menu does.
  Subclass(window);
  m_plainFlags = window->windowFlags();
  m_bActive = window->isActiveWindow();
  window->setMouseTracking(true);
  window->setAttribute(Qt::WA_Hover);  // Reports the pointer over children too, which inherit the sizing cursor.
  OnFrameChanged();
  return true;
}

void CSkinWin::AdoptSystemMenu(QWidget& window) {
  if (m_menu) m_menu->SetFrame(nullptr);
  m_menu = dynamic_cast<platform::SystemMenu*>(window.findChild<QMenu*>("systemMenu", Qt::FindDirectChildrenOnly));
  if (!m_menu) m_menu = new platform::SystemMenu(&window);
  m_menu->SetFrame(this);
}

bool CSkinWin::WindowProc(QEvent& event) {
  if (!m_theme) return Default();
  switch (event.type()) {
    case QEvent::Paint:
      // The window first, so that it cannot paint over the frame.
      if (!Default()) static_cast<QObject*>(Window())->event(&event);
      OnNcPaint();
      return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return OnMouse(static_cast<QMouseEvent&>(event)) || Default();
    case QEvent::ContextMenu:
      return IsClickOnFrame(static_cast<QContextMenuEvent&>(event), *Window()) || Default();
    case QEvent::HoverMove:
      ShowCursorFor(OnNcHitTest(static_cast<QHoverEvent&>(event).position().toPoint()));
      break;
    case QEvent::Show:
      OnShowWindow();
      break;
    case QEvent::Resize:
      OnSize();
      break;
    case QEvent::ActivationChange:
      OnActivate();
      break;
    case QEvent::WindowStateChange:
      OnWindowStateChange();
      break;
    case QEvent::WindowTitleChange:
      OnSetText();
      break;
    case QEvent::WindowIconChange:
      UpdateFrame();
      break;
    default:
      break;
  }
  return Default();
}

FrameLayout CSkinWin::Layout() const {
  const bool minBox = m_plainFlags.testFlag(Qt::WindowMinimizeButtonHint);
  const bool maxBox = m_plainFlags.testFlag(Qt::WindowMaximizeButtonHint);
  return {*m_theme, Window()->size(), m_bSizable, minBox, maxBox, IsMaximized()};
}

// ---- Size, shape and painting ----

void CSkinWin::OnFrameChanged() {
  QWidget& window = *Window();
  const bool wasVisible = window.isVisible();
  // Qt keeps the desktop's frame on a window whose title bar is customized.
  const Qt::WindowFlags frameless = (m_plainFlags & ~Qt::CustomizeWindowHint) | Qt::FramelessWindowHint;
  window.setWindowFlags(m_theme ? frameless : m_plainFlags);  // A change hides the window.
  OnNcCalcSize();
  OnSize();
  if (!wasVisible) return;
  if (m_theme) OnShowWindow();
  window.show();
}

void CSkinWin::OnNcCalcSize() { Window()->setContentsMargins(m_theme ? m_theme->Borders() : QMargins()); }

// Only now has the window's layout had its say about the size.
void CSkinWin::OnShowWindow() {
  m_bSizable = Window()->minimumSize() != Window()->maximumSize();
  if (m_bSizable) OnGetMinMaxInfo();
}

void CSkinWin::OnGetMinMaxInfo() {
  Window()->setMinimumSize(Window()->minimumSize().expandedTo(m_theme->SmallestWindow()));
}

void CSkinWin::OnSize() {
  Window()->setMask(m_theme && m_theme->usesTran ? GetFrameRegion(Layout()) : QRegion());
  Window()->update();
}

void CSkinWin::OnNcPaint() {
  QPainter painter(Window());
  PaintFrame(painter, Layout(), {m_bActive, m_nDownHit, m_nHoverHit, Window()->windowIcon(), Window()->windowTitle()});
}

void CSkinWin::OnSetText() { UpdateFrame(); }

void CSkinWin::OnActivate() { OnNcActivate(Window()->isActiveWindow()); }

void CSkinWin::OnNcActivate(bool active) {
  m_bActive = active;
  UpdateFrame();
}

void CSkinWin::UpdateFrame() { Window()->update(QRegion(Window()->rect()) - Window()->contentsRect()); }

// ---- Window states ----

// The desktop may maximize the window too, at a key of its own.
bool CSkinWin::IsMaximized() const { return m_nState == SkinWinState::Maximized || Window()->isMaximized(); }

void CSkinWin::Maximize() {
  if (IsMaximized()) return;
  if (!CanPlaceOwnWindows()) return Window()->showMaximized();
  m_rcNormal = Window()->geometry();
  m_nState = SkinWinState::Maximized;
  Place(GetWorkArea(*Window()));
}

void CSkinWin::Restore() {
  if (Window()->isMaximized()) return Window()->showNormal();
  if (m_nState != SkinWinState::Maximized) return;
  m_nState = SkinWinState::Normal;
  Place(m_rcNormal);
}

void CSkinWin::Minimize() {
  if (m_nState != SkinWinState::Minimized) m_nPrevState = std::exchange(m_nState, SkinWinState::Minimized);
  Window()->showMinimized();
}

void CSkinWin::ToggleMaximized() { IsMaximized() ? Restore() : Maximize(); }

void CSkinWin::OnWindowStateChange() {
  if (m_nState == SkinWinState::Minimized && !Window()->isMinimized()) m_nState = m_nPrevState;
  UpdateFrame();
}

void CSkinWin::Place(const QRect& geometry) {
  if (!m_bSizable) Window()->setFixedSize(geometry.size());
  Window()->setGeometry(geometry);
  UpdateFrame();
}

void CSkinWin::ShowSystemMenu(QPoint onScreen) {
  if (m_menu) m_menu->popup(onScreen);
}

void CSkinWin::OnCommand(platform::SystemMenu::Command command) {
  using Command = platform::SystemMenu::Command;
  switch (command) {
    case Command::Restore:
      return Restore();
    case Command::Minimize:
      return Minimize();
    case Command::Maximize:
      return Maximize();
  }
}

// ---- The mouse ----

bool CSkinWin::OnMouse(const QMouseEvent& event) {
  const QPoint onScreen = event.globalPosition().toPoint();
  if (m_drag) {
    if (!event.buttons().testFlag(Qt::LeftButton) || !m_drag->Follow(onScreen)) m_drag.reset();
    return true;
  }

  const Hit hit = OnNcHitTest(event.pos());
  if (hit == Hit::Client) return false;
  if (event.type() == QEvent::MouseMove) {
    OnNcMouseMove(hit);
  } else if (event.button() == Qt::LeftButton) {
    if (event.type() == QEvent::MouseButtonPress) OnNcLButtonDown(hit, onScreen);
    if (event.type() == QEvent::MouseButtonDblClick) OnNcLButtonDblClk(hit);
    if (event.type() == QEvent::MouseButtonRelease) OnNcLButtonUp(hit);
  } else if (event.button() == Qt::RightButton && event.type() == QEvent::MouseButtonPress) {
    OnNcRButtonDown(hit, onScreen);
  }
  return true;
}

void CSkinWin::OnNcMouseMove(Hit hit) { SetHits(Hit::Client, hit); }

void CSkinWin::OnNcLButtonDown(Hit hit, QPoint onScreen) {
  SetHits(hit, hit);
  const Qt::Edges edges = SizingEdges(hit);
  if (edges || (hit == Hit::Caption && !IsMaximized())) m_drag.emplace(*Window(), edges, onScreen);
  if (hit == Hit::SystemMenu) ShowSystemMenu(onScreen);
}

// Where the button is released decides, wherever it was pressed.
void CSkinWin::OnNcLButtonUp(Hit hit) {
  if (hit != Hit::CloseButton && hit != Hit::MinButton && hit != Hit::MaxButton) return;
  SetHits(Hit::Client, Hit::Client);
  if (hit == Hit::MinButton) Minimize();
  if (hit == Hit::MaxButton) ToggleMaximized();
  if (hit == Hit::CloseButton) Window()->close();
}

void CSkinWin::OnNcLButtonDblClk(Hit hit) {
  if (hit != Hit::Caption || !m_bSizable) return;
  SetHits(Hit::Client, Hit::Client);
  ToggleMaximized();
}

void CSkinWin::OnNcRButtonDown(Hit hit, QPoint onScreen) {
  if (hit == Hit::Caption) ShowSystemMenu(onScreen);
}

void CSkinWin::SetHits(Hit down, Hit hover) {
  if (down != m_nDownHit || hover != m_nHoverHit) UpdateFrame();
  m_nDownHit = down;
  m_nHoverHit = hover;
}

void CSkinWin::ShowCursorFor(Hit hit) {
  const Qt::Edges edges = SizingEdges(hit);
  if (m_drag || edges == m_cursorEdges) return;
  m_cursorEdges = edges;
  edges ? Window()->setCursor(SizingCursor(edges)) : Window()->unsetCursor();
}

QRect GetWorkArea(const QWidget& window) { return window.screen()->availableGeometry(); }

}  // namespace skinkit
