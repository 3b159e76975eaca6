#pragma once

#include <QApplication>
#include <functional>

namespace platform {

// What every program starts with: the suite's fonts and colours, Chinese standard buttons, a title and an icon.
class Application : public QApplication {
 public:
  // `icon` names a sprite.
  Application(int& argc, char** argv, const QString& title, const QString& icon);

  // Calls InitInstance, runs until the last window has closed, and returns the exit status.
  int Run();

 protected:
  // Builds and shows the main window. On false the program ends at once with a failure status.
  virtual bool InitInstance() { return true; }
};

// Runs slow work, such as opening the sound device, once a window has been painted (at once if one has). Nothing
// happens if `owner` is gone by then.
void AfterFirstWindow(QObject* owner, std::function<void()> work);

}  // namespace platform
