#include "tests/support/benchmark.h"

#include "lines/ui/sanq_dialog.h"

namespace lines {
namespace {

void LinesRepaintFullBoard(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  CSanqDlg dialog(common::Random(1));
  for (const Cell cell : kAllCells) dialog.Game().Board().FillCell(cell);
  support::MeasureRepaint(state, dialog);
}
BENCHMARK(LinesRepaintFullBoard);

}  // namespace
}  // namespace lines
