#include "tests/support/benchmark.h"

#include <QCoreApplication>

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

// A step of the drop-in that fills a level, in which every gem moves, with the repaint of the whole window that
// follows each step.
void SwapMatchAnimationStep(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  CQebDlg dialog(common::Random(1));
  GemGame& game = dialog.Game();
  game.Start();
  Settle(game);
  const GemGrid grid = game.Board().Grid();
  dialog.show();
  QCoreApplication::processEvents();

  for ([[maybe_unused]] auto round : state) {
    if (!game.Board().IsAnimating()) {
      state.PauseTiming();
      game.Board().StartDropIn(grid);
      state.ResumeTiming();
    }
    game.TickAnimation();
    dialog.repaint();
  }
  state.SetLabel("budget 1 ms");
}
BENCHMARK(SwapMatchAnimationStep);

}  // namespace
}  // namespace swapmatch
