#include "common/ui/name_dialog.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/gbk_limit.h"

namespace common {
namespace {

QString InfoLine(ScoreTableMode mode, int rank, int score, int level) {
  QString line = QString("排名%1 得分%2").arg(rank + 1).arg(score);
  if (mode == ScoreTableMode::PerLevel) line += QString(" 难度:") + kLevelNames.at(level - 1);
  return line;
}

}  // namespace

CNameDlg::CNameDlg(QWidget* parent, ScoreTableMode mode, int rank, int score, int level)
    : QDialog(parent), m_name(new QLineEdit) {
  setWindowTitle("记录积分");

  auto* info = new QLabel(InfoLine(mode, rank, score, level));
  info->setObjectName("info");
  info->setFont(platform::TextFont(16, QFont::Bold));
  info->setAlignment(Qt::AlignCenter);

  m_name->setMinimumWidth(200);
  platform::LimitToGbkBytes(m_name, ScoreTable::kLongestName);

  auto* record = new QPushButton("记录");
  auto* skip = new QPushButton("不记录");
  record->setDefault(true);
  connect(record, &QPushButton::clicked, this, &QDialog::accept);
  connect(skip, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(12);
  buttons->addWidget(record);
  buttons->addWidget(skip);

  auto* layout = new QFormLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(24, 18, 24, 18);
  layout->setVerticalSpacing(16);
  layout->addRow(info);
  layout->addRow("姓名:", m_name);
  layout->addRow(buttons);
}

QString CNameDlg::Name() const { return m_name->text(); }

}  // namespace common
