#pragma once

#include <QDialog>

#include "common/ui/score_file.h"

class QComboBox;
class QTableWidget;

namespace common {

// Shows a game's high scores and lets the player clear them.
class CScoreDlg : public QDialog {
 public:
  // `level` is the table to show first, where there is one for each level.
  CScoreDlg(QWidget* parent, ScoreFile file, int level = 1);

 private:
  void OnSelchangeLevel();
  void OnClear();
  void LoadScoreFile(int level);

  ScoreFile m_file;
  QComboBox* m_cbLevel;
  QTableWidget* m_lcScores;
};

}  // namespace common
