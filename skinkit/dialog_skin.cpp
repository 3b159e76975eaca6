#include "skinkit/dialog_skin.h"

#include <QPushButton>
#include <typeinfo>
#include <utility>

namespace skinkit {
namespace {

// A subclass or a hook has its own idea of how the button looks.
bool IsPlain(const QPushButton& button) {
  return typeid(button) == typeid(QPushButton) && !button.isCheckable() && !GetSubclassWndMap().Lookup(&button);
}

}  // namespace

void DialogSkin::LoadDialogSkin(QWidget& dialog, const QString& themeFile) {
  m_skinWin.LoadSkin(themeFile);
  m_buttonSkin.LoadSkin(themeFile);
  if (std::exchange(m_bFirstSkin, false)) {
    m_skinWin.InstallSkin(&dialog);
    SkinPushButtons(dialog);
  }
  dialog.update();
}

void DialogSkin::SkinPushButtons(QWidget& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->window() == dialog.window() && IsPlain(*button)) m_skinButtons.emplace_back(*button, m_buttonSkin);
  }
}

}  // namespace skinkit
