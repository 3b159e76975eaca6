#pragma once

#include "gomoku/ui/board_export.h"
#include "gomoku/ui/form_dialog.h"

class QLineEdit;

namespace gomoku {

// Asks for a file name and a cell size, and stays open until the file has been written.
class ExportDialog : public FormDialog {
 public:
  ExportDialog(QWidget* parent, BoardExport board, ExportMode exportMode);

 private:
  void OnOk() override;

  BoardExport m_board;
  ExportMode m_exportMode;
  QLineEdit* m_cellSize;
  QLineEdit* m_fileName;
};

}  // namespace gomoku
