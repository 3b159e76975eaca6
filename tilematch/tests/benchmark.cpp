#include "tests/support/benchmark.h"

#include "platform/files.h"
#include "tilematch/rules/jpeg/jpeg_decoder.h"
#include "tilematch/ui/vobtr_dialog.h"

namespace tilematch {
namespace {

// A board without a pair makes the search try everything, and the more tiles are left, the more there is to try.
void TileMatchFindPairOnAFullDeadBoard(benchmark::State& state) {
  common::Random random(1);
  TileBoard board(random);
  board.Deal(3);
  const std::vector<Cell> tiles = board.Grid().Tiles();
  while (const auto pair = board.FindPair()) {
    std::swap(board.Grid()[pair->front()], board.Grid()[tiles[random.Below(static_cast<int>(tiles.size()))]]);
  }
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(board.FindPair());
  state.SetLabel("budget 1 ms");
}
BENCHMARK(TileMatchFindPairOnAFullDeadBoard)->Unit(benchmark::kMillisecond);

void TileMatchDecodeTitlePicture(benchmark::State& state) {
  const QByteArray file = platform::ReadFile(DATA_FOLDER "/vobtr.bg").value();
  for ([[maybe_unused]] auto round : state) {
    CJpegDecoder decoder;
    decoder.Load(platform::AsBytes(file));
    benchmark::DoNotOptimize(decoder.BuildDib().value());
  }
  state.SetLabel("budget 25 ms");
}
BENCHMARK(TileMatchDecodeTitlePicture)->Unit(benchmark::kMillisecond);

void TileMatchRepaintFullBoard(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  CVobtrDlg dialog(common::Random(1));
  dialog.Game().Start(3);
  dialog.show();
  support::MeasureRepaint(state, dialog.View());
}
BENCHMARK(TileMatchRepaintFullBoard);

}  // namespace
}  // namespace tilematch
