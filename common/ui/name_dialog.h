#pragma once

#include <QDialog>

#include "common/ui/score_file.h"

class QLineEdit;

namespace common {

// Asks for the name under which a high score is recorded.
class CNameDlg : public QDialog {
 public:
  // `rank` counts from 0.
  CNameDlg(QWidget* parent, ScoreTableMode mode, int rank, int score, int level);

  QString Name() const;

 private:
  QLineEdit* m_name;
};

}  // namespace common
