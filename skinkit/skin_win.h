#pragma once

#include <QPointer>
#include <optional>

#include "platform/system_menu.h"
#include "skinkit/frame_layout.h"
#include "skinkit/subclass_wnd.h"
#include "skinkit/window_drag.h"

class QMouseEvent;

namespace skinkit {

enum class SkinWinState { Normal, Maximized, Minimized };

// Gives a window a theme's frame in place of the desktop's. The frame lies inside the widget, as its contents margins:
// the client area is contentsRect(), to which layouts keep by themselves.
//
// The window's minimize and maximize hints decide which title buttons it gets, and it can be sized unless its size is
// fixed. If it has a platform::SystemMenu by the time the skin is installed, the frame shows that one.
class CSkinWin final : public CSubclassWnd, private platform::SystemMenu::Frame {
 public:
  ~CSkinWin() override;

  // May be called again to change the theme. After a failure there is none, and the desktop's frame is back.
  bool LoadSkin(const QString& themeFile);

  // False without a theme.
  bool InstallSkin(QWidget* window);

  // These need an installed skin.
  Hit OnNcHitTest(QPoint point) const { return Layout().HitTest(point); }
  void Maximize();
  void Restore();
  void Minimize();
  void ShowSystemMenu(QPoint onScreen);

  SkinWinState State() const { return m_nState; }

 private:
  bool WindowProc(QEvent& event) override;
  bool IsMaximized() const override;
  void OnCommand(platform::SystemMenu::Command command) override;

  FrameLayout Layout() const;
  void AdoptSystemMenu(QWidget& window);
  void OnFrameChanged();
  void OnNcCalcSize();
  void OnGetMinMaxInfo();
  void OnShowWindow();
  void OnSize();
  void OnNcPaint();
  void OnSetText();
  void OnActivate();
  void OnNcActivate(bool active);
  void OnWindowStateChange();
  void UpdateFrame();
  void Place(const QRect& geometry);
  void ToggleMaximized();

  bool OnMouse(const QMouseEvent& event);
  void OnNcMouseMove(Hit hit);
  void OnNcLButtonDown(Hit hit, QPoint onScreen);
  void OnNcLButtonUp(Hit hit);
  void OnNcLButtonDblClk(Hit hit);
  void OnNcRButtonDown(Hit hit, QPoint onScreen);
  void SetHits(Hit down, Hit hover);
  void ShowCursorFor(Hit hit);

  std::optional<FrameTheme> m_theme;
  QPointer<platform::SystemMenu> m_menu;
  std::optional<WindowDrag> m_drag;
  SkinWinState m_nState = SkinWinState::Normal;
  SkinWinState m_nPrevState = SkinWinState::Normal;  // Before minimizing.
  QRect m_rcNormal;                                  // Before maximizing.
  Hit m_nDownHit = Hit::Client;
  Hit m_nHoverHit = Hit::Client;
  Qt::WindowFlags m_plainFlags;  // The window's own, from before the skin.
  Qt::Edges m_cursorEdges;
  bool m_bSizable = false;
  bool m_bActive = false;
};

// The window's screen without the desktop's panels.
QRect GetWorkArea(const QWidget& window);

}  // namespace skinkit
