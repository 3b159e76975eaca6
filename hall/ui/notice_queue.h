#pragma once

#include <deque>
#include <functional>

#include "hall/room/outlets.h"

class QWidget;

namespace hall {

// Shows notices one after the other, without making the caller wait: a game goes on while a box is open.
class NoticeQueue {
 public:
  explicit NoticeQueue(QWidget* window) : m_window(window) {}

  // `afterwards` runs when the box has closed. In a flood, notices without it are dropped.
  void Show(const Notice& notice, std::function<void()> afterwards = {});

 private:
  struct Entry {
    Notice notice;
    std::function<void()> afterwards;
  };

  void OpenFirst();
  void OnFirstClosed();

  QWidget* m_window;
  std::deque<Entry> m_entries;  // The first is on the screen.
};

}  // namespace hall
