#pragma once

#include <optional>

#include "gomoku/rules/settings.h"
#include "gomoku/ui/form_dialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace gomoku {

// Asks with which opening the professional levels begin.
class OpeningDialog : public FormDialog {
 public:
  OpeningDialog(QWidget* parent, int openingChoice);

  int OpeningChoice() const;

 private:
  QListWidget* m_openings;
  QCheckBox* m_random;
};

// Asks which stones show a number, and from what it counts.
class MoveNumberDialog : public FormDialog {
 public:
  MoveNumberDialog(QWidget* parent, const GomokuSettings& settings);

  // Nothing where the field holds no number.
  std::optional<int> NumberFrom() const;
  std::optional<int> NumberBase() const;

 private:
  QLineEdit* AddField(const QString& label, const char* name, int value);

  QLineEdit* m_numberFrom;
  QLineEdit* m_numberBase;
};

}  // namespace gomoku
