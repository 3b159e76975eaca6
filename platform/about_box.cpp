#include "platform/about_box.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/installation.h"
#include "platform/link_label.h"

namespace platform {
namespace {

QLayout* TextColumn(const AboutText& text) {
  auto* column = new QVBoxLayout;
  column->setSpacing(6);
  for (const QString& line : text.lines) {
    auto* label = new QLabel(line);
    if (column->count() == 0) label->setFont(TextFont(17, QFont::Bold));
    column->addWidget(label);
  }
  if (text.makerLinks) {
    const QString page = InstallationSetting("HOME_PAGE");
    const QString mail = InstallationSetting("CONTACT_MAIL");
    column->addWidget(new LinkLabel(page, page), 0, Qt::AlignLeft);
    column->addWidget(new LinkLabel(mail, "mailto:" + mail), 0, Qt::AlignLeft);
  }
  return column;
}

}  // namespace

void ShowAboutBox(QWidget* parent, const AboutText& text) {
  QDialog box(parent);
  box.setWindowTitle(text.caption);

  auto* icon = new QLabel;
  icon->setPixmap(QApplication::windowIcon().pixmap(64));
  auto* button = new QPushButton(text.button);
  QObject::connect(button, &QPushButton::clicked, &box, &QDialog::accept);

  auto* layout = new QGridLayout(&box);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(24, 22, 24, 16);
  layout->setSpacing(18);
  layout->addWidget(icon, 0, 0, Qt::AlignTop);
  layout->addLayout(TextColumn(text), 0, 1);
  layout->addWidget(button, 1, 1, Qt::AlignRight);
  box.exec();
}

}  // namespace platform
