#pragma once

#include <QPlainTextEdit>
#include <QTimer>

#include "hall/room/outlets.h"

namespace hall {

// What is said and what happens in the room, as plain coloured text.
class ChatView : public QPlainTextEdit {
 public:
  explicit ChatView(QWidget* parent);

  // Appends the text without its markup tags and scrolls to it.
  void AddChatLine(ChatColour colour, const QString& text);

 private:
  QTimer m_scrollTimer;  // Scrolling lays the text out, so a burst of lines scrolls only once.
};

}  // namespace hall
