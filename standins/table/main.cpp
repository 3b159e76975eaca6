// The stand-in table program. The hall starts it with the prefix of the two service names as its argument.

#include <cstdlib>

#include "platform/application.h"
#include "standins/table/table_window.h"

int main(int argc, char** argv) {
  // Taken first: the prefix may be a login name that looks like one of Qt's own options.
  const QString prefix = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
  int ownArguments = 1;
  platform::Application application(ownArguments, argv, "游戏桌", "table/icon");
  QApplication::setQuitOnLastWindowClosed(false);

  standins::TableWindow window;
  QObject::connect(&window, &standins::TableWindow::Dismissed, [] { QApplication::exit(); });
  return window.Link(prefix) ? application.Run() : EXIT_FAILURE;
}
