#pragma once

class QMainWindow;
class QWidget;

namespace platform {

// Makes `view` take the keys whenever `window` is activated, after each of the window's commands, and once its menu bar
// is left. A menu never takes the keyboard from its window; Qt's menu bar borrows it while it is worked by keys, and
// does not always give it back. Call it once the window has its actions.
void KeepFocusOnView(QMainWindow* window, QWidget* view);

}  // namespace platform
