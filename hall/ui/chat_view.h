#pragma once

#include <QPlainTextEdit>

#include "hall/room/outlets.h"

namespace hall {

// What is said and what happens in the room, as plain coloured text.
class ChatView : public QPlainTextEdit {
 public:
  explicit ChatView(QWidget* parent);

  // Appends the text without its markup tags and scrolls to it.
  void AddChatLine(ChatColour colour, const QString& text);
};

}  // namespace hall
