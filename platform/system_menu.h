#pragma once

#include <QMenu>
#include <functional>

namespace platform {

// The window's own menu. The desktop does not let a program add to the one in the title bar, so this one pops up on the
// Menu key, on Shift+F10 and on a right click. The window owns it.
class SystemMenu : public QMenu {
 public:
  enum class RightClick { OpensMenu, BelongsToWindow };

  explicit SystemMenu(QWidget* window, RightClick rightClick = RightClick::OpensMenu);

  // Appends a separator and the item.
  void AddAboutItem(const QString& text, std::function<void()> showAboutBox);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddWindowItems();
  void PopUpInCorner();

  RightClick m_rightClick;
};

}  // namespace platform
