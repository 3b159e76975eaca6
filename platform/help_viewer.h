#pragma once

#include <QString>

class QWidget;

namespace platform {

// Shows an HTML help page in a window of its own, which closes with `window` and does not block it. Asking again brings
// the same window to the front. A missing page is reported.
void ShowHelp(QWidget* window, const QString& path);

}  // namespace platform
