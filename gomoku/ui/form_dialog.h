#pragma once

#include <QDialog>

class QFormLayout;
class QPushButton;

namespace gomoku {

// What the game's small dialogs share: a form, and under it a default button and 取消.
class FormDialog : public QDialog {
 protected:
  FormDialog(QWidget* parent, const QString& title, const QString& okText);

  // The default button was pressed.
  virtual void OnOk() { accept(); }

  QFormLayout& Form() { return *m_form; }
  QPushButton& OkButton() { return *m_ok; }

 private:
  QFormLayout* m_form;
  QPushButton* m_ok;
};

}  // namespace gomoku
