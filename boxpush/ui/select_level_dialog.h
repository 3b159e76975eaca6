#pragma once

#include <QDialog>

class QLineEdit;

namespace boxpush {

inline constexpr int kHighestLevelNumber = 9999;

// Asks for a level's number, from 0 to kHighestLevelNumber.
class CSelectLevelDlg : public QDialog {
 public:
  CSelectLevelDlg(QWidget* parent, int proposal);

  int LevelNumber() const;

  void accept() override;

 private:
  QLineEdit* m_number;
};

}  // namespace boxpush
