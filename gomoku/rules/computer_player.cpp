#include "gomoku/rules/computer_player.h"

#include <initializer_list>

#include "gomoku/rules/four_chain.h"
#include "gomoku/rules/move_rules.h"
#include "gomoku/rules/score_maps.h"
#include "gomoku/rules/threat_search.h"

namespace gomoku {
namespace {

using namespace rule;
using Rule = Move (*)(Survey&);

// One entry of a level's list of priorities.
struct Step {
  Step(Rule find, MoveReason why = MoveReason::Pattern, bool withGuard = false)
      : rule(find), reason(why), guarded(withGuard) {}

  Rule rule;
  MoveReason reason;
  bool guarded;
};

// The rule's move is replaced if it would lose to a threat search and another would not.
Step Guarded(Rule rule) { return {rule, MoveReason::Pattern, true}; }

template <auto root>
Step WinByFours() {
  return {[](Survey& survey) { return root(survey.board, kComputer, survey.nodeBudget); }, MoveReason::FourChain};
}

template <auto root>
Step WinByThreats() {
  return {[](Survey& survey) { return root(survey.board, kComputer, 0, survey.nodeBudget); }, MoveReason::ThreatSearch};
}

// The first step that names a cell decides.
std::optional<Choice> Choose(Survey& survey, std::initializer_list<Step> steps) {
  for (const Step& step : steps) {
    const Move move = step.rule(survey);
    if (!move) continue;
    if (step.guarded) {
      const auto guard = survey.colour == Colour::Black ? GuardAgainstWhite : GuardAgainstBlack;
      if (const Move safer = guard(survey.board, *move, survey.nodeBudget)) return Choice{*safer, MoveReason::Guard};
    }
    return Choice{*move, step.reason};
  }
  return std::nullopt;
}

Move ByScoreMaps(Survey& survey) { return ChooseMoveAmateurLow(survey.board, survey.random); }

Move BesideFirstStone(Survey& survey) {
  constexpr std::array<Cell, 8> kNeighbours{{{6, 6}, {6, 7}, {6, 8}, {7, 6}, {7, 8}, {8, 6}, {8, 7}, {8, 8}}};
  if (survey.moveCount != 1 || survey.board.IsEmpty(kCentre)) return std::nullopt;
  return kNeighbours[survey.random.Below(kNeighbours.size())];
}

// Each list reads: what wins, what must be stopped, what builds up, and a last resort.
// clang-format off

std::optional<Choice> ChooseMoveAmateurMid(Survey& survey) {
  return Choose(survey, {
      MakeFive, BlockFive, FourFour, FourThree,
      BlockThree, BlockFourFour, BlockFourThree,
      ThreeThree, FourTwo, Three,
      BlockThreeThree, Develop});
}

std::optional<Choice> ChooseMoveAmateurHigh(Survey& survey) {
  return Choose(survey, {
      BesideFirstStone,
      MakeFive, BlockFive, FourFour, SafeFourThree, LineOfFours,
      BlockWorstThree, BlockFourFour, BlockFourThree, BlockLineOfFours,
      LineOfThrees, ThreeThree, SafeFourTwo, SafeThreeAfterOpening,
      BlockThreeThree, BlockLineOfThrees, HinderOrDevelop});
}

std::optional<Choice> ChooseMoveProWhiteLow(Survey& survey) {
  return Choose(survey, {
      MakeFive, BlockFive, FourFourEvenInOneLine, SafeFourThree, WinByFours<FourChainRootWhiteFull>(), LineOfFours,
      BlockWorstThreeMindingGaps, BlockFourFour, BlockFourThree, BlockLineOfFours,
      TrapFour, ThreeThree, LineOfThrees, SafeFourTwo, SafeThreeAfterOpening,
      BlockThreeThree, BlockLineOfThrees, HinderOrDevelop});
}

std::optional<Choice> ChooseMoveProWhite(Survey& survey) {
  return Choose(survey, {
      MakeFive, BlockFive, FourFourEvenInOneLine, SafeFourThree, WinByFours<FourChainRootWhite>(), LineOfFours,
      WinByThreats<ThreatSearchRootWhite>(),
      Guarded(BlockWorstThreeMindingGaps), Guarded(BlockFourFour), Guarded(BlockFourThree), Guarded(BlockLineOfFours),
      TrapFour, ThreeThree, LineOfThrees, SafeFourTwo, SafeThreeAfterOpening,
      BlockThreeThree, BlockLineOfThrees, HinderOrDevelop});
}

std::optional<Choice> ChooseMoveProBlackLow(Survey& survey) {
  return Choose(survey, {
      MakeFive, BlockFive, SingleLiveFour, BlackFourThree, WinByFours<FourChainRootBlackFull>(),
      BlockWorstThreeMindingGaps, BlockFourFour, BlockFourThree, BlockLineOfFours,
      LineOfThreesWithFour, SafeThreeWithFollowUp, SafeFourTwo,
      BlockThreeThree, BlockLineOfThrees, HinderOrDevelop});
}

std::optional<Choice> ChooseMoveProBlack(Survey& survey, Step winByThreats) {
  return Choose(survey, {
      MakeFive, BlockFive, SingleLiveFour, BlackFourThree, WinByFours<FourChainRootBlack>(), winByThreats,
      Guarded(BlockWorstThreeMindingGaps), Guarded(BlockFourFour), Guarded(BlockFourThree), Guarded(BlockLineOfFours),
      LineOfThreesWithFour, SafeThreeWithFollowUp, SafeFourTwo,
      BlockThreeThree, BlockLineOfThrees, HinderOrDevelop});
}

// clang-format on

std::optional<Choice> ChooseMoveProBlackMid(Survey& survey) {
  return ChooseMoveProBlack(survey, WinByThreats<ThreatSearchRootBlack>());
}

std::optional<Choice> ChooseMoveProBlackHigh(Survey& survey) {
  return ChooseMoveProBlack(survey, WinByThreats<ThreatSearchRootBlackDeep>());
}

// The board with the stones of the colour to move as the computer's.
Board SeenByMover(const WZ& game) {
  Board board = game.board;
  if (game.moveCount > 0 && board.At(game.LastStone()) == kComputer) board.SwapSides();
  return board;
}

}  // namespace

std::optional<Choice> ComputerPlayer::ChooseMove(const WZ& game) const {
  const bool black = game.IsBlacksTurn();
  std::optional<Colour> renjuColour;
  if (IsProfessional(m_level)) renjuColour = black ? Colour::Black : Colour::White;
  Survey survey(SeenByMover(game), renjuColour, game.moveCount, m_nodeBudget, m_random);

  switch (m_level) {
    case Level::AmateurLow:
      return Choose(survey, {ByScoreMaps});
    case Level::AmateurMid:
      return ChooseMoveAmateurMid(survey);
    case Level::AmateurHigh:
      return ChooseMoveAmateurHigh(survey);
    case Level::ProLow:
      return black ? ChooseMoveProBlackLow(survey) : ChooseMoveProWhiteLow(survey);
    case Level::ProMid:
      return black ? ChooseMoveProBlackMid(survey) : ChooseMoveProWhite(survey);
    case Level::ProHigh:
      return black ? ChooseMoveProBlackHigh(survey) : ChooseMoveProWhite(survey);
  }
  return std::nullopt;
}

}  // namespace gomoku
