#pragma once

#include <QSize>

class QMainWindow;
class QWidget;

namespace platform {

// Makes `window` a program's main window of a fixed client size, in the middle of the screen, with a title bar that
// minimizes and closes it.
void SetUpFixedWindow(QWidget* window, QSize clientSize);

// Moves the window to the middle of its screen, but never its title bar off the top.
void CentreOnScreen(QWidget* window);

// Makes `view` take the keys whenever `window` is activated, after each of the window's commands, and once its menu bar
// is left. A menu never takes the keyboard from its window; Qt's menu bar borrows it while it is worked by keys, and
// does not always give it back. Call it once the window has its actions.
void KeepFocusOnView(QMainWindow* window, QWidget* view);

}  // namespace platform
