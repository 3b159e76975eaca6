#include "tests/support/benchmark.h"

#include "launcher/ui/mopt_dialog.h"

namespace launcher {
namespace {

void LauncherRepaint(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  CMoptDlg dialog;
  support::MeasureRepaint(state, dialog);
}
BENCHMARK(LauncherRepaint);

}  // namespace
}  // namespace launcher
