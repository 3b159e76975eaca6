#include "swapmatch/rules/gem_grid.h"

#include <utility>

#include "common/rules/run_length.h"

namespace swapmatch {
namespace {

constexpr int kShortestLine = 3;

int RandomGem(int kinds, common::Random& random) { return random.Below(kinds) + 1; }

}  // namespace

GemGrid GemGrid::Generate(int size, int kinds, common::Random& random) {
  while (true) {
    GemGrid grid(size);
    for (const Cell cell : grid.Cells()) {
      const int gem = RandomGem(kinds, random);
      grid.Put(cell, gem);
      if (!grid.IsInLine(cell)) continue;
      // The second choice may complete a line the other way; the check below catches that.
      while (grid.At(cell) == gem) grid.Put(cell, RandomGem(kinds, random));
    }
    if (grid.FindMatches().empty() && grid.HasMove()) return grid;
  }
}

bool GemGrid::Contains(Cell cell) const {
  return cell.column >= 0 && cell.column < m_size && cell.row >= 0 && cell.row < m_size;
}

std::vector<Cell> GemGrid::Cells() const {
  std::vector<Cell> cells;
  for (int row = 0; row < m_size; ++row) {
    for (int column = 0; column < m_size; ++column) cells.push_back({column, row});
  }
  return cells;
}

void GemGrid::SwapCells(Swap swap) {
  std::swap(m_gems[swap.first.row][swap.first.column], m_gems[swap.second.row][swap.second.column]);
}

std::vector<Cell> GemGrid::FindMatches() const {
  std::vector<Cell> cells = Cells();
  std::erase_if(cells, [this](Cell cell) { return !IsInLine(cell); });
  return cells;
}

std::optional<Swap> GemGrid::FindHint() const {
  GemGrid trial = *this;
  for (const Cell cell : Cells()) {
    for (const Cell step : {common::kUp, common::kLeft}) {
      const Swap swap{cell + step, cell};
      if (!Contains(swap.first)) continue;
      trial.SwapCells(swap);
      if (trial.CheckSwap(swap)) return swap;
      trial.SwapCells(swap);
    }
  }
  return std::nullopt;
}

void GemGrid::Refill(int column, int kinds, common::Random& random) {
  int target = m_size - 1;
  for (int row = m_size - 1; row >= 0; --row) {
    if (const int gem = At({column, row}); gem != kNoGem) Put({column, target--}, gem);
  }
  while (target >= 0) Put({column, target--}, RandomGem(kinds, random));
}

bool GemGrid::IsInLine(Cell cell) const {
  const auto isAlike = [&](Cell next) { return Contains(next) && At(next) == At(cell); };
  const auto isLongEnough = [&](Cell step) { return common::RunLength(cell, step, isAlike) >= kShortestLine; };
  return At(cell) != kNoGem && (isLongEnough(common::kRight) || isLongEnough(common::kDown));
}

}  // namespace swapmatch
