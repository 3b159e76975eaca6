#pragma once

#include <QMenu>
#include <functional>

namespace platform {

// The window's own menu. The desktop does not let a program add to the one in the title bar, so this one pops up on the
// Menu key, on Shift+F10 and on a right click. The window owns it.
class SystemMenu : public QMenu {
 public:
  enum class RightClick { OpensMenu, BelongsToWindow };
  enum class Command { Restore, Minimize, Maximize };

  // Stands in for the desktop where a window draws its own frame.
  class Frame {
   public:
    virtual bool IsMaximized() const = 0;
    virtual void OnCommand(Command command) = 0;

   protected:
    ~Frame() = default;
  };

  explicit SystemMenu(QWidget* window, RightClick rightClick = RightClick::OpensMenu);

  // Appends a separator and the item.
  void AddAboutItem(const QString& text, std::function<void()> showAboutBox);

  // Null gives the commands back to the desktop.
  void SetFrame(Frame* frame) { m_frame = frame; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddWindowItems();
  void CarryOut(Command command);
  void PopUpInCorner();

  RightClick m_rightClick;
  Frame* m_frame = nullptr;
};

}  // namespace platform
