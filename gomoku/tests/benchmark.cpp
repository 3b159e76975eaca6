#include "tests/support/benchmark.h"

#include "gomoku/rules/self_play.h"
#include "gomoku/ui/game_window.h"

namespace gomoku {
namespace {

void GomokuRepaintFullBoard(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  GameWindow window({.musicOn = false}, common::Random(1));
  WZ& game = window.Game();
  game.Clear();
  for (const Cell cell : kAllCells) game.AddStone(cell, SideToMove(game));
  support::MeasureRepaint(state, window);
}
BENCHMARK(GomokuRepaintFullBoard);

}  // namespace
}  // namespace gomoku
