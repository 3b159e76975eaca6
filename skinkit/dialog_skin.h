#pragma once

#include <list>

#include "skinkit/skin_button.h"
#include "skinkit/skin_win.h"

namespace skinkit {

// All that a dialog needs in order to wear a theme. Keep one as a member, and load the theme once the window has its
// flags, its system menu and its buttons:
//
//   m_skin.LoadDialogSkin(*this, "skin\\logon\\theme.ini");
//
// From then on the client area is contentsRect(). What the theme lacks or spoils keeps its plain look.
class DialogSkin {
 public:
  // A relative path starts at the current directory. May be called again to change the theme.
  void LoadDialogSkin(QWidget& dialog, const QString& themeFile);

  CSkinWin& Frame() { return m_skinWin; }

 private:
  void SkinPushButtons(QWidget& dialog);

  CSkinWin m_skinWin;
  CButtonSkin m_buttonSkin;
  std::list<CSkinButton> m_skinButtons;
  bool m_bFirstSkin = true;
};

}  // namespace skinkit
