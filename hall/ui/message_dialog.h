#pragma once

#include <QDialog>
#include <QTimer>

#include "hall/room/outlets.h"

class QLabel;

namespace hall {

// The hall's message box, which closes by itself after ten seconds.
class CDlgMessage : public QDialog {
 public:
  CDlgMessage(QWidget* parent, const Notice& notice);

 private:
  void OnTimer();
  void ShowCountdown();

  QLabel* m_countdown;
  QTimer m_timer{this};
  int m_secondsLeft = 10;
};

}  // namespace hall
