#include "tests/support/benchmark.h"

#include "boxpush/ui/built_in_levels.h"
#include "boxpush/ui/main_frame.h"

namespace boxpush {
namespace {

void BoxpushRepaintLastLevel(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  CBoxBoard board(LevelText());
  board.LoadLevel(125);
  CMainFrame frame(board);
  support::MeasureRepaint(state, frame);
}
BENCHMARK(BoxpushRepaintLastLevel);

}  // namespace
}  // namespace boxpush
