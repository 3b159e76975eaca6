#include "gomoku/ui/form_dialog.h"

#include <QFormLayout>
#include <QPushButton>

namespace gomoku {

FormDialog::FormDialog(QWidget* parent, const QString& title, const QString& okText)
    : QDialog(parent), m_form(new QFormLayout), m_ok(new QPushButton(okText)) {
  setWindowTitle(title);
  m_ok->setDefault(true);
  connect(m_ok, &QPushButton::clicked, this, &FormDialog::OnOk);
  auto* cancel = new QPushButton("取消");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(cancel);
  m_form->setSpacing(10);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(18, 16, 18, 14);
  layout->setSpacing(16);
  layout->addStrut(260);
  layout->addLayout(m_form);
  layout->addLayout(buttons);
}

}  // namespace gomoku
