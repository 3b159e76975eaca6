#include "boxpush/ui/select_level_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "platform/message_box.h"

namespace boxpush {

CSelectLevelDlg::CSelectLevelDlg(QWidget* parent, int proposal)
    : QDialog(parent), m_number(new QLineEdit(QString::number(proposal))) {
  setWindowTitle("选关");
  m_number->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), this));
  m_number->selectAll();

  auto* buttons = new QDialogButtonBox;
  buttons->addButton("确定", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton("取消", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QFormLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(20, 20, 20, 14);
  layout->setVerticalSpacing(16);
  layout->addRow("要选的关:", m_number);
  layout->addRow(buttons);
}

int CSelectLevelDlg::LevelNumber() const { return m_number->text().toInt(); }

void CSelectLevelDlg::accept() {
  if (!m_number->text().isEmpty() && LevelNumber() <= kHighestLevelNumber) return QDialog::accept();

  platform::ShowMessage(this, QString("请输入一个 0 到 %1 之间的整数。").arg(kHighestLevelNumber), {},
                        platform::MessageIcon::Warning);
  m_number->setFocus();
  m_number->selectAll();
}

}  // namespace boxpush
