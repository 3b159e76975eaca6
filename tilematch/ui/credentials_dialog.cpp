#include "tilematch/ui/credentials_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace tilematch {

std::optional<Credentials> AskCredentials(QWidget* parent, const QString& host) {
  QDialog dialog(parent);
  dialog.setWindowTitle("输入网络密码");

  auto* user = new QLineEdit;
  auto* password = new QLineEdit;
  password->setEchoMode(QLineEdit::Password);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* layout = new QFormLayout(&dialog);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(24, 18, 24, 18);
  layout->setVerticalSpacing(12);
  layout->addRow(new QLabel(QString("服务器 %1 需要用户名和密码。").arg(host)));
  layout->addRow("用户名:", user);
  layout->addRow("密码:", password);
  layout->addRow(buttons);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return Credentials{user->text(), password->text()};
}

}  // namespace tilematch
