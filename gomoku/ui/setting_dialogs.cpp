#include "gomoku/ui/setting_dialogs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>

#include "gomoku/rules/opening_book.h"

namespace gomoku {
namespace {

std::optional<int> NumberIn(const QLineEdit& field) {
  bool isNumber = false;
  const int number = field.text().toInt(&isNumber);
  return isNumber ? std::optional(number) : std::nullopt;
}

}  // namespace

OpeningDialog::OpeningDialog(QWidget* parent, int openingChoice)
    : FormDialog(parent, "选择职业开局", "确认"), m_openings(new QListWidget), m_random(new QCheckBox("随机开局")) {
  for (const char* name : kOpeningNames) m_openings->addItem(name);
  if (openingChoice > 0) m_openings->setCurrentRow(openingChoice - 1);

  // The diagonal openings fill the first column, the upright ones the second.
  constexpr QSize kItemSize{128, 22};
  for (int row = 0; row < kOpeningCount; ++row) m_openings->item(row)->setSizeHint(kItemSize);
  m_openings->setWrapping(true);
  m_openings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_openings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_openings->setFixedSize(2 * kItemSize.width() + 4, kOpeningCount / 2 * kItemSize.height() + 4);

  connect(m_random, &QCheckBox::toggled, m_openings, &QWidget::setDisabled);
  m_random->setChecked(openingChoice == kRandomOpening);
  Form().addRow(m_openings);
  Form().addRow(m_random);
  m_openings->setFocus();
}

int OpeningDialog::OpeningChoice() const {
  const bool chosen = !m_random->isChecked() && !m_openings->selectedItems().isEmpty();
  return chosen ? m_openings->currentRow() + 1 : kRandomOpening;
}

MoveNumberDialog::MoveNumberDialog(QWidget* parent, const GomokuSettings& settings)
    : FormDialog(parent, "设置显示棋子号", "确认"),
      m_numberFrom(AddField("从第几个棋子开始显示棋子号:", "numberFrom", settings.numberFrom)),
      m_numberBase(AddField("第一个开始显示的棋子号的值:", "numberBase", settings.numberBase)) {
  m_numberFrom->setFocus();
  m_numberFrom->selectAll();
}

QLineEdit* MoveNumberDialog::AddField(const QString& label, const char* name, int value) {
  auto* field = new QLineEdit(QString::number(value));
  field->setObjectName(name);
  field->setFixedWidth(80);
  Form().addRow(label, field);
  return field;
}

std::optional<int> MoveNumberDialog::NumberFrom() const { return NumberIn(*m_numberFrom); }

std::optional<int> MoveNumberDialog::NumberBase() const { return NumberIn(*m_numberBase); }

}  // namespace gomoku
