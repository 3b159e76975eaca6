#pragma once

#include <QString>

class QWidget;

// Modal boxes with plain text. An empty caption stands for the program's title. Timers and sockets keep running while
// a box is open.
namespace platform {

enum class MessageIcon { None, Information, Warning, Error };

void ShowMessage(QWidget* parent, const QString& text, const QString& caption = {},
                 MessageIcon icon = MessageIcon::None);

// True for 是.
bool AskYesNo(QWidget* parent, const QString& text, const QString& caption = {});

}  // namespace platform
