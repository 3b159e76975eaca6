#include "tests/support/benchmark.h"

#include "swapmatch/tests/play.h"
#include "swapmatch/ui/qeb_dialog.h"

namespace swapmatch {
namespace {

void SwapMatchRepaintLargeBoard(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  CQebDlg dialog(common::Random(1));
  GemGame& game = dialog.Game();
  game.Start();
  while (game.LevelNumber() < std::ssize(kLevels)) game.NextLevel();
  Settle(game);
  game.TakeHint();
  support::MeasureRepaint(state, dialog);
}
BENCHMARK(SwapMatchRepaintLargeBoard);

}  // namespace
}  // namespace swapmatch
