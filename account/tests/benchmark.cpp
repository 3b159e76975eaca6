#include "tests/support/benchmark.h"

#include "account/ui/profile_dialog.h"

namespace account {
namespace {

void AccountRepaint(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  CProfileDlg dialog(hall::HallConfig::Load());
  support::MeasureRepaint(state, dialog);
}
BENCHMARK(AccountRepaint);

}  // namespace
}  // namespace account
