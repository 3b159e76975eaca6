#include "platform/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <array>

namespace platform {
namespace {

int RunBox(QWidget* parent, const QString& text, const QString& caption, QMessageBox::Icon icon,
           QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, caption.isEmpty() ? QApplication::applicationName() : caption, text, buttons, parent);
  box.setTextFormat(Qt::PlainText);
  // A box with a short text would be too narrow for its own caption.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->setColumnMinimumWidth(grid->columnCount() - 1, 200);
    grid->setRowMinimumHeight(0, 32);
  }
  return box.exec();
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon) {
  constexpr std::array kIcons{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                              QMessageBox::Critical};
  RunBox(parent, text, caption, kIcons.at(static_cast<std::size_t>(icon)), QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& caption) {
  return RunBox(parent, text, caption, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace platform
