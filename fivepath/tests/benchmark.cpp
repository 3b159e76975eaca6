#include "tests/support/benchmark.h"

#include "fivepath/rules/computer_levels.h"
#include "fivepath/tests/layouts.h"
#include "fivepath/ui/nuvo_window.h"

namespace fivepath {
namespace {

// With all ten pieces spread out, the tree is about as wide as it gets.
void FivePathHardAnswer(benchmark::State& state) {
  const Layout layout = ParseLayout("..a.1 .2.b. c.3.d .e.4. ..5..");
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(ChooseMoveHard(*ComputerToMove(layout), false));
  state.SetLabel("budget 20 ms");
}
BENCHMARK(FivePathHardAnswer);

void FivePathRepaint(benchmark::State& state) {
  NuvoWindow window;
  support::MeasureRepaint(state, window);
}
BENCHMARK(FivePathRepaint);

}  // namespace
}  // namespace fivepath
