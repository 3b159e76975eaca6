// Every level plays every other, with the shipped books and node budget. NODE_BUDGET in the environment tries another.

#include <QString>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

#include "gomoku/rules/computer_player.h"
#include "gomoku/rules/opening_book.h"
#include "gomoku/rules/self_play.h"
#include "gomoku/ui/game_files.h"
#include "gomoku/ui/settings_file.h"
#include "tests/support/benchmark.h"

namespace gomoku {
namespace {

constexpr int kGamesPerColour = 25;
constexpr int kLevelCount = kLevels.size();

std::uint32_t NodeBudget() {
  const int trialBudget = qEnvironmentVariableIntValue("NODE_BUDGET");
  return trialBudget > 0 ? trialBudget : SettingsFile().Load().value().nodeBudget;
}

class Tournament {
 public:
  explicit Tournament(std::uint32_t nodeBudget) : m_nodeBudget(nodeBudget) {}

  // The players are places in kLevels. If either is a professional, the game has an opening and forbidden moves.
  void PlayGame(int black, int white, int number) {
    common::Random random((black * kLevelCount + white) * kGamesPerColour + number);
    const bool renju = IsProfessional(kLevels[std::max(black, white)].level);
    WZ game;
    OpeningBook book;
    if (renju) {
      const OpeningBook::Opening opening = book.LoadOpening(ReadBook(1 + number % kOpeningCount), false).value();
      for (const Cell cell : opening) game.AddStone(cell, SideToMove(game));
    }
    const std::optional<Colour> winner =
        PlayOut(game, renju, [&] { return Think(game.IsBlacksTurn() ? black : white, game, book, random); });
    if (winner == Colour::Black) ++m_wins[black][white];
    if (winner == Colour::White) ++m_wins[white][black];
  }

  void Print() {
    std::printf("\nNode budget %u. Games won of %d by the row's level, and its thinking time in ms of CPU.\n\n%8s",
                m_nodeBudget, 2 * kGamesPerColour, "");
    for (const LevelName& level : kLevels) std::printf("  %s", level.name);
    std::printf("%9s%9s%9s%9s\n", "moves", "mean", "99%", "longest");
    for (int level = 0; level < kLevelCount; ++level) {
      std::printf("%s", kLevels[level].name);
      for (int other = 0; other < kLevelCount; ++other) {
        std::printf("%10s", other == level ? "-" : std::to_string(m_wins[level][other]).c_str());
      }
      std::vector<double>& times = m_times[level];
      std::ranges::sort(times);
      const double mean = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
      std::printf("%9zu%9.2f%9.2f%9.2f\n", times.size(), mean, times[times.size() * 99 / 100], times.back());
    }
    std::printf("\n");
  }

 private:
  std::optional<Cell> Think(int player, const WZ& game, OpeningBook& book, common::Random& random) {
    const Level level = kLevels[player].level;
    if (UsesBook(level)) {
      if (const std::optional<Cell> move = book.PlayBookMove(game.board, random)) return move;
    }
    const std::clock_t start = std::clock();
    const std::optional<Choice> choice = ComputerPlayer(level, m_nodeBudget, random).ChooseMove(game);
    m_times[player].push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    if (!choice) return std::nullopt;
    book.FollowBook(choice->cell);
    return choice->cell;
  }

  std::uint32_t m_nodeBudget;
  std::array<std::array<int, kLevelCount>, kLevelCount> m_wins{};
  std::array<std::vector<double>, kLevelCount> m_times;
};

void GomokuLevels(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  Tournament tournament(NodeBudget());
  for ([[maybe_unused]] auto round : state) {
    for (int black = 0; black < kLevelCount; ++black) {
      for (int white = 0; white < kLevelCount; ++white) {
        for (int number = 0; black != white && number < kGamesPerColour; ++number) {
          tournament.PlayGame(black, white, number);
        }
      }
    }
  }
  tournament.Print();
  state.SetLabel("budgets: amateurs 5 ms; the highest level 1 s for 99% of its moves, and never 5 s");
}
BENCHMARK(GomokuLevels)->Iterations(1)->Unit(benchmark::kSecond);

// Games seldom use the budget up. This position does: the computer has many fours, in any order, and none leads
// anywhere.
void GomokuExhaustedBudget(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  WZ game;
  for (const int row : {0, 4, 10, 14}) {
    for (const int column : {0, 1, 2, 12, 13, 14}) game.board.Place({column, row}, kComputer);
  }
  for (const Cell cell : {Cell{0, 7}, {14, 7}, {1, 2}, {13, 2}, {1, 12}, {13, 12}}) game.board.Place(cell, kHuman);
  for (const int row : {0, 4, 10, 14}) {
    for (const int column : {5, 9}) game.board.Place({column, row}, kHuman);
  }
  game.moveCount = static_cast<int>(state.range(0));
  game.AddStone(kCentre, kHuman);

  common::Random random(1);
  const ComputerPlayer player(Level::ProHigh, NodeBudget(), random);
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(player.ChooseMove(game));
  state.SetLabel("budget 5 s");
}
BENCHMARK(GomokuExhaustedBudget)->ArgName("black")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gomoku
