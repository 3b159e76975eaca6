#include "gomoku/rules/score_maps.h"

#include "gomoku/rules/best_cell.h"
#include "gomoku/rules/window_scan.h"

namespace gomoku {
namespace {

constexpr int kPerStone = 100;

// One side's view of the board. A cell scores for the stones in its fullest window, and a little for each direction.
struct ScoreMap {
  CellMap<int> scores;
  int highest = 0;
  std::optional<Cell> five;
  std::optional<Cell> liveFour;
  std::optional<Cell> doubleThree;
};

void ScoreCell(const Board& board, Cell cell, Side side, ScoreMap& map) {
  int most = 0;
  int sum = 0;
  int liveLines = 0;
  for (const Direction direction : kDirections) {
    int mostInLine = 0;
    bool live = false;
    ScanWindows(Sight(board, cell, direction, side).WithStone(), [&](const Window& window) {
      const int stones = window.Stones() - 1;
      mostInLine = std::max(mostInLine, stones);
      if (stones > most) live = false;
      most = std::max(most, stones);
      if (!window.IsOpenAhead() && !window.IsOpenBehind()) return;
      if (stones == 3) map.liveFour = cell;
      if (stones == 2) live = true;
    });
    sum += mostInLine;
    liveLines += live;
  }
  if (most == 4 && !map.five) map.five = cell;
  if (liveLines >= 2) map.doubleThree = cell;
  map.scores[cell] = most * kPerStone + sum;
  map.highest = std::max(map.highest, map.scores[cell]);
}

struct ScoreMaps {
  ScoreMap computer;
  ScoreMap human;
};

ScoreMaps BuildScoreMaps(const Board& board) {
  ScoreMaps maps;
  for (const Cell cell : kAllCells) {
    if (!board.IsEmpty(cell)) continue;
    ScoreCell(board, cell, kComputer, maps.computer);
    ScoreCell(board, cell, kHuman, maps.human);
  }
  return maps;
}

}  // namespace

std::optional<Cell> ChooseMoveAmateurLow(const Board& board, common::Random& random) {
  const auto [computer, human] = BuildScoreMaps(board);
  for (const auto& forced : {computer.five, human.five, computer.liveFour}) {
    if (forced) return forced;
  }
  if (computer.doubleThree && !human.liveFour) return computer.doubleThree;

  // It would rather make a four than defend.
  const std::optional<Cell> block = human.liveFour ? human.liveFour : human.doubleThree;
  if (block && computer.highest < 3 * kPerStone) return block;

  const bool behind = computer.highest / kPerStone < (human.highest - kPerStone) / kPerStone;
  const CellMap<int>& scores = behind ? human.scores : computer.scores;
  return BestEmptyCell(board, random, [&](Cell cell) { return scores[cell]; });
}

}  // namespace gomoku
