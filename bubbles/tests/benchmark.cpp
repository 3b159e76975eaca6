#include "tests/support/benchmark.h"

#include <QCoreApplication>

#include "bubbles/ui/yuw_dialog.h"

namespace bubbles {
namespace {

void StartFullestLevel(BubbleGame& game) {
  game.Start();
  while (game.Field().Level() < BubbleField::kLastLevel) game.NextLevel();
}

void BubblesRepaintFullField(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  CYuwDlg dialog(common::Random(1));
  StartFullestLevel(dialog.Game());
  support::MeasureRepaint(state, dialog);
}
BENCHMARK(BubblesRepaintFullField);

// The first step of a flat shot under a full field, which has every bubble to test and to pass over in painting.
void BubblesFlightStep(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  CYuwDlg dialog(common::Random(1));
  BubbleGame& game = dialog.Game();
  StartFullestLevel(game);
  while (game.Field().Angle() < BubbleField::kWidestAim) game.Turn(Side::Right);
  dialog.show();
  QCoreApplication::processEvents();

  for ([[maybe_unused]] auto round : state) {
    game.Field().LaunchBubble();
    dialog.OnFlightTick();
    QCoreApplication::sendPostedEvents();
  }
  state.SetLabel("budget 1 ms");
}
BENCHMARK(BubblesFlightStep);

}  // namespace
}  // namespace bubbles
