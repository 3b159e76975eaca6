#include "gomoku/ui/export_dialog.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/rules/text_lines.h"
#include "gomoku/ui/messages.h"
#include "platform/gbk_limit.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace gomoku {
namespace {

constexpr int kLongestFileName = 80;

// By ExportMode.
constexpr std::array kTitles{"导出单色BMP文件", "导出16色BMP文件", "导出文本文件"};

}  // namespace

ExportDialog::ExportDialog(QWidget* parent, BoardExport board, ExportMode exportMode)
    : FormDialog(parent, kTitles[static_cast<int>(exportMode)], "保存"),
      m_board(board),
      m_exportMode(exportMode),
      m_cellSize(new QLineEdit("20")),
      m_fileName(new QLineEdit) {
  m_cellSize->setObjectName("cellSize");
  m_cellSize->setFixedWidth(60);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(m_cellSize);
  sizeRow->addWidget(new QLabel("（仅导出图形文件时用）"));
  Form().addRow("棋格大小", sizeRow);

  m_fileName->setObjectName("fileName");
  platform::LimitToGbkBytes(m_fileName, kLongestFileName);
  Form().addRow("文件名", m_fileName);
  m_fileName->setFocus();
}

void ExportDialog::OnOk() {
  const int cellSize = common::LeadingNumber(m_cellSize->text().toStdString());
  const QString name = m_fileName->text();
  if (cellSize <= 0 || name.isEmpty()) return;
  if (m_exportMode != ExportMode::Text && cellSize > BoardExport::kLargestCellSize) {
    return ReportSaveFailure(this, QString("棋格大小不能超过%1!").arg(BoardExport::kLargestCellSize));
  }
  const bool exists = QFileInfo(platform::ResolvePath(name)).isFile();
  if (exists && !platform::AskYesNo(this, "文件已存在!覆盖原来的文件吗?", "游戏存档")) return;
  if (!m_board.Write(name, m_exportMode, cellSize)) return ReportSaveFailure(this);
  accept();
}

}  // namespace gomoku
