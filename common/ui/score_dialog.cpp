#include "common/ui/score_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "common/rules/text_lines.h"
#include "platform/gbk.h"
#include "platform/message_box.h"

namespace common {
namespace {

constexpr int kRowHeight = 24;
constexpr int kRankWidth = 40;
constexpr int kScoreWidth = 58;
constexpr int kListWidth = 280;  // The names get the rest of it.

QTableWidget* MakeScoreList() {
  auto* list = new QTableWidget(0, 3);
  list->setHorizontalHeaderLabels({"排名", "得分", "姓名"});
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setTabKeyNavigation(false);
  list->setWordWrap(false);
  list->verticalHeader()->hide();
  list->verticalHeader()->setDefaultSectionSize(kRowHeight);

  QHeaderView* header = list->horizontalHeader();
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setHighlightSections(false);
  header->setFixedHeight(kRowHeight);
  header->resizeSection(0, kRankWidth);
  header->resizeSection(1, kScoreWidth);
  header->setStretchLastSection(true);
  list->setFixedSize(kListWidth, (ScoreTable::kSize + 1) * kRowHeight + 2 * list->frameWidth());
  return list;
}

QTableWidgetItem* MakeItem(std::string_view gbk) {
  auto* item = new QTableWidgetItem(platform::FromGbk(TrimEnd(gbk)));
  item->setToolTip("<p>" + item->text().toHtmlEscaped());  // A long name does not fit its column.
  return item;
}

}  // namespace

CScoreDlg::CScoreDlg(QWidget* parent, ScoreFile file, int level)
    : QDialog(parent), m_file(std::move(file)), m_cbLevel(new QComboBox), m_lcScores(MakeScoreList()) {
  setWindowTitle("排行榜");

  auto* levelLabel = new QLabel("难度");
  for (const char* name : kLevelNames) m_cbLevel->addItem(name);
  m_cbLevel->setCurrentIndex(level - 1);
  auto* clear = new QPushButton("清除记录");
  auto* close = new QPushButton("关闭");
  close->setDefault(true);

  auto* side = new QVBoxLayout;
  side->addWidget(levelLabel);
  side->addWidget(m_cbLevel);
  side->addWidget(clear);
  side->addStretch();
  side->addWidget(close);
  auto* layout = new QHBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(m_lcScores);
  layout->addLayout(side);

  levelLabel->setVisible(m_file.Mode() == ScoreTableMode::PerLevel);
  m_cbLevel->setVisible(m_file.Mode() == ScoreTableMode::PerLevel);
  close->setFocus();

  connect(m_cbLevel, &QComboBox::currentIndexChanged, this, &CScoreDlg::OnSelchangeLevel);
  connect(clear, &QPushButton::clicked, this, &CScoreDlg::OnClear);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  OnSelchangeLevel();
}

void CScoreDlg::OnSelchangeLevel() { LoadScoreFile(m_cbLevel->currentIndex() + 1); }

void CScoreDlg::OnClear() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool cleared = m_file.Clear();
  QApplication::restoreOverrideCursor();
  if (!cleared) {
    platform::ShowMessage(this, "无法写入排行榜文件,记录未能清除。", "错误", platform::MessageIcon::Warning);
  }
  accept();
}

void CScoreDlg::LoadScoreFile(int level) {
  const std::optional<ScoreTable> table = m_file.Load(level);
  m_lcScores->setRowCount(table ? ScoreTable::kSize : 0);
  for (int row = 0; row < m_lcScores->rowCount(); ++row) {
    const ScoreTable::Entry& entry = table->Entries()[row];
    m_lcScores->setItem(row, 0, MakeItem(std::to_string(row + 1)));
    m_lcScores->setItem(row, 1, MakeItem(entry.score));
    m_lcScores->setItem(row, 2, MakeItem(entry.name));
  }
}

}  // namespace common
