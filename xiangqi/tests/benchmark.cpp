#include "tests/support/benchmark.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>

#include "xiangqi/tests/boards.h"
#include "xiangqi/ui/chess_dialog.h"

namespace {

thread_local std::int64_t g_allocations = 0;

}  // namespace

// Replaced in order to count. Out of line, or the compiler takes them for a mismatch of new and free.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* block = std::malloc(size)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }

namespace xiangqi {
namespace {

using namespace std::chrono_literals;

// Processor time, so that a busy machine changes no depth.
std::chrono::milliseconds CpuTime() { return std::chrono::milliseconds(std::clock() / (CLOCKS_PER_SEC / 1000)); }

// What the computer reaches against itself after 12, 16, ... 28 moves.
std::vector<XqPosition> MiddleGames() {
  std::vector<XqPosition> positions;
  for (int moves = 12; moves <= 28; moves += 4) {
    XqPosition& position = positions.emplace_back(MakePosition(""));
    common::Random random(moves);
    XqSearcher searcher(position, random, CpuTime);
    for (int i = 0; i < moves; ++i) position.PlayMove(searcher.ThinkMove(1h, 4));
  }
  return positions;
}

void ChessCountSequencesOfFive(benchmark::State& state) {
  XqPosition position = MakePosition("");
  for ([[maybe_unused]] auto round : state) {
    if (CountSequences(position, 5) != 133'312'995) state.SkipWithError("wrong count");
  }
  state.SetLabel("budget 8000 ms");
}
BENCHMARK(ChessCountSequencesOfFive)->Iterations(1);

// One round is one move, each in another position.
void ChessMoveAtLevel(benchmark::State& state) {
  static const std::vector<XqPosition> kPositions = MiddleGames();
  const Level level = kLevels.at(state.range());
  XqPosition position;
  common::Random random(1);
  XqSearcher searcher(position, random, CpuTime);

  std::size_t next = 0;
  double nodes = 0, depths = 0, longest = 0, allocations = 0;
  for ([[maybe_unused]] auto round : state) {
    position = kPositions[next++ % kPositions.size()];
    const std::int64_t allocationsBefore = g_allocations;
    searcher.ThinkMove(level.TimeLimit(), level.m_nMaxDepth);
    allocations += static_cast<double>(g_allocations - allocationsBefore);
    nodes += static_cast<double>(searcher.LastSearch().nodes);
    depths += searcher.LastSearch().depth;
    longest = std::max(longest, static_cast<double>(searcher.LastSearch().elapsed.count()));
  }
  state.counters["nodes"] = {nodes, benchmark::Counter::kIsRate};
  state.counters["depth"] = {depths, benchmark::Counter::kAvgIterations};
  state.counters["longest_ms"] = longest;
  state.counters["allocations"] = allocations;
  state.SetLabel("budgets 2M nodes/s, 0 allocations");
}
BENCHMARK(ChessMoveAtLevel)->DenseRange(0, kLevels.size() - 1)->Iterations(5);

void ChessRepaint(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  CChessDlg dialog(common::Random(1));
  support::MeasureRepaint(state, dialog);
}
BENCHMARK(ChessRepaint);

}  // namespace
}  // namespace xiangqi
