#include "tools/gomoku_books/continuations.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "gomoku/rules/classifiers.h"
#include "gomoku/rules/computer_player.h"
#include "gomoku/rules/self_play.h"
#include "gomoku/rules/threat_search.h"

namespace gomoku {
namespace {

constexpr std::uint32_t kCarefulBudget = 200'000;
constexpr std::uint32_t kHastyBudget = 1'000;
constexpr int kWinScore = 1'000;

// The field narrows from round to round, and the trials grow.
struct Round {
  std::size_t candidates;
  int games;
};
constexpr std::array<Round, 3> kRounds{{{16, 8}, {8, 16}, {4, 24}}};

struct Candidate {
  Cell cell;
  bool sound = false;  // The opponent has no forced win after it.
  int score = 0;

  std::pair<bool, int> Rank() const { return {sound, score}; }
};

WZ After(WZ game, Cell move) {
  game.AddStone(move, SideToMove(game));
  return game;
}

// A first guess: the shapes that a stone makes and spoils.
int Promise(const Board& board, Cell cell) {
  constexpr std::array<std::pair<Shape, int>, 6> kWeights{{{Shape::Two, 1},
                                                           {Shape::LiveTwo, 3},
                                                           {Shape::Three, 3},
                                                           {Shape::LiveThree, 7},
                                                           {Shape::Four, 7},
                                                           {Shape::LiveFour, 30}}};
  int promise = 0;
  for (const Side side : {Side::First, Side::Second}) {
    const PatternCode code = ClassifyCell(board, cell, side);
    for (const auto& [shape, weight] : kWeights) promise += weight * code.Count(shape);
  }
  return promise;
}

bool IsSound(const WZ& game, Cell move) {
  WZ next = After(game, move);
  const auto search = next.IsBlacksTurn() ? ThreatSearchRootBlackDeep : ThreatSearchRootWhite;
  return !search(next.board, SideToMove(next), 0, kCarefulBudget);
}

std::vector<Candidate> ListCandidates(WZ game) {
  std::vector<Candidate> candidates;
  for (const Cell cell : kAllCells) {
    if (!game.board.IsEmpty(cell) || (game.IsBlacksTurn() && IsForbidden(game.board, cell, Side::First))) continue;
    const int promise = Promise(game.board, cell);
    if (promise > 0) candidates.push_back({cell, IsSound(game, cell), 10 * promise - CentreDistance(cell)});
  }
  return candidates;
}

// For the player of `move`: a quick win is best, a quick loss worst. Mixing two levels makes the games differ.
int TrialGame(const WZ& start, Cell move, common::Random& random) {
  WZ game = After(start, move);
  const std::optional<Colour> winner = PlayOut(game, /*renju=*/true, [&]() -> std::optional<Cell> {
    const Level level = random.Below(4) == 0 ? Level::ProLow : Level::ProMid;
    const std::optional<Choice> choice = ComputerPlayer(level, kHastyBudget, random).ChooseMove(game);
    return choice ? std::optional(choice->cell) : std::nullopt;
  });
  if (!winner) return 0;
  return (kWinScore - game.moveCount) * ((winner == Colour::Black) == start.IsBlacksTurn() ? 1 : -1);
}

void KeepBest(std::vector<Candidate>& candidates, std::size_t count) {
  std::ranges::stable_sort(candidates, std::greater(), &Candidate::Rank);
  candidates.resize(std::min(count, candidates.size()));
}

}  // namespace

std::vector<Cell> BestContinuations(const WZ& game, int count, int required, common::Random& random) {
  std::vector<Candidate> candidates = ListCandidates(game);
  for (const Round& round : kRounds) {
    KeepBest(candidates, round.candidates);
    for (Candidate& candidate : candidates) {
      for (int trial = 0; trial < round.games; ++trial) candidate.score += TrialGame(game, candidate.cell, random);
    }
  }
  KeepBest(candidates, count);

  std::vector<Cell> moves;
  for (const Candidate& candidate : candidates) {
    if (candidate.sound || std::ssize(moves) < required) moves.push_back(candidate.cell);
  }
  return moves;
}

std::vector<Cell> MainContinuation(const WZ& game, common::Random& random) {
  const Cell move = ComputerPlayer(Level::ProHigh, kCarefulBudget, random).ChooseMove(game).value().cell;
  WZ next = game;
  next.Play(move, SideToMove(game), /*renju=*/true);
  if (!next.winLine.empty()) return {};
  // The strongest level does not see every forced win coming.
  return IsSound(game, move) ? std::vector{move} : BestContinuations(game, 1, 1, random);
}

}  // namespace gomoku
