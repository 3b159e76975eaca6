#pragma once

#include <QSize>

class QWidget;

namespace platform {

// Makes `window` a program's main window of a fixed client size, in the middle of the screen, with a title bar that
// minimizes and closes it.
void SetUpFixedWindow(QWidget* window, QSize clientSize);

// Moves the window to the middle of its screen, but never its title bar off the top.
void CentreOnScreen(QWidget* window);

}  // namespace platform
