#include "gomoku/rules/move_rules.h"

#include "gomoku/rules/best_cell.h"
#include "gomoku/rules/classifiers.h"
#include "gomoku/rules/renju_classifiers.h"
#include "gomoku/rules/threat_line.h"

namespace gomoku {

Survey::Survey(const Board& position, std::optional<Colour> renjuColour, int stones, std::uint32_t budget,
               common::Random& chance)
    : board(position), colour(renjuColour), moveCount(stones), nodeBudget(budget), random(chance) {
  for (const Cell cell : kAllCells) {
    if (!board.IsEmpty(cell) || (colour == Colour::Black && IsForbidden(board, cell, kComputer))) continue;
    computerMap[cell] =
        colour == Colour::Black ? ClassifyCellRenju(board, cell, kComputer) : ClassifyCell(board, cell, kComputer);
    if (colour != Colour::White) {
      humanMap[cell] = ClassifyCell(board, cell, kHuman);
    } else if (!IsForbidden(board, cell, kHuman)) {
      humanMap[cell] = ClassifyCellRenju(board, cell, kHuman);
    }
  }
}

namespace rule {
namespace {

constexpr int kOpeningStones = 9;

bool IsFourFour(PatternCode code) { return code.LiveFours() > 0 || code.Fours() > 1; }
bool IsFourThree(PatternCode code) { return code.Fours() == 1 && code.LiveThrees() > 0; }
bool IsFourTwo(PatternCode code) { return code.Fours() == 1 && code.LiveTwos() > 0; }

// Which of two blocks does more for the computer.
int AttackValue(const Survey& survey, Cell cell) { return survey.computerMap[cell].Only(Shape::Two, Shape::Four); }

bool IsAllowed(Survey& survey, Cell cell) {
  return survey.colour != Colour::Black || !IsForbidden(survey.board, cell, kComputer);
}

Move FirstFive(const CellMap<PatternCode>& map) {
  for (const Cell cell : kAllCells) {
    if (map[cell].Fives() > 0) return cell;
  }
  return std::nullopt;
}

template <typename Fits>
Move Last(const CellMap<PatternCode>& map, Fits fits) {
  for (int index = kCellCount - 1; index >= 0; --index) {
    if (const Cell cell = CellOf(index); fits(cell, map[cell])) return cell;
  }
  return std::nullopt;
}

// Of the computer's moves that fit, the one that makes the most live twos, or shapes up to `followUp`, besides.
template <typename Fits>
Move MostPromising(Survey& survey, Fits fits, Shape followUp = Shape::LiveTwo) {
  BestCell best(survey.random);
  for (const Cell cell : kAllCells) {
    const PatternCode code = survey.computerMap[cell];
    if (fits(cell, code)) best.Offer(cell, code.Only(Shape::LiveTwo, followUp));
  }
  return best.Get();
}

Move PointOf(const std::optional<ThreatLine>& line, Shape kind) {
  return line && line->kind == kind ? Move(line->point) : std::nullopt;
}

Move BlockLine(Survey& survey, Shape kind) {
  const Move point = PointOf(FindThreatLine(survey.board, kHuman), kind);
  return point && IsAllowed(survey, *point) ? point : std::nullopt;
}

// Where the human would make a live four and a second threat.
Move BlockCrossingThree(const Survey& survey) {
  const Move withFour = Last(survey.humanMap, [](Cell, PatternCode code) {
    return code.LiveFours() > 1 || (code.LiveFours() == 1 && code.Fours() > 0);
  });
  if (withFour) return withFour;
  return Last(survey.humanMap, [](Cell, PatternCode code) { return code.LiveFours() > 0 && code.LiveThrees() > 0; });
}

Move BlockThreeByTiers(Survey& survey, bool mindGaps) {
  if (const Move crossing = BlockCrossingThree(survey)) return crossing;
  BestCell best(survey.random);
  for (const Cell cell : kAllCells) {
    if (survey.humanMap[cell].LiveFours() == 0) continue;
    if (const Move point = mindGaps ? ChooseThreeDefence(survey.board, cell, kComputer, survey.random) : Move()) {
      best.Take(*point, best.Value());
    } else {
      best.Offer(cell, AttackValue(survey, cell));
    }
  }
  return best.Get();
}

// How much the human would gain on the cell. Black fears a live three as much as a four.
int Danger(const Survey& survey, Cell cell) {
  const PatternCode code = survey.humanMap[cell];
  const bool black = survey.colour == Colour::Black;
  if (code.Fours() > 0) return code.Only(black ? Shape::LiveTwo : Shape::Two, Shape::Four);
  return code.LiveThrees() * PatternCode::Weight(black ? Shape::Four : Shape::LiveThree);
}

}  // namespace

Move MakeFive(Survey& survey) { return FirstFive(survey.computerMap); }

Move FourFour(Survey& survey) {
  return Last(survey.computerMap, [](Cell, PatternCode code) { return IsFourFour(code); });
}

Move FourFourEvenInOneLine(Survey& survey) {
  return Last(survey.computerMap, [&](Cell cell, PatternCode code) {
    return IsFourFour(code) || (code.Fours() > 0 && HasDoubleFourOnLines(survey.board, cell, kComputer));
  });
}

Move SingleLiveFour(Survey& survey) {
  return Last(survey.computerMap, [](Cell, PatternCode code) { return code.LiveFours() == 1; });
}

Move FourThree(Survey& survey) {
  return Last(survey.computerMap, [](Cell, PatternCode code) { return IsFourThree(code); });
}

Move SafeFourThree(Survey& survey) {
  return Last(survey.computerMap, [&](Cell cell, PatternCode code) {
    return IsFourThree(code) && FourIsSafe(survey.board, cell, kComputer);
  });
}

Move BlackFourThree(Survey& survey) {
  return Last(survey.computerMap, [&](Cell cell, PatternCode code) {
    return code.Fours() == 1 && code.LiveThrees() == 1 && FourReplyBlack(survey.board, cell, kComputer);
  });
}

Move TrapFour(Survey& survey) {
  // Without a trap on the board, which is the usual case, there is no need to weigh every cell.
  const auto isTrap = [&](Cell cell) { return survey.board.IsEmpty(cell) && IsForbidden(survey.board, cell, kHuman); };
  if (std::ranges::none_of(kAllCells, isTrap)) return std::nullopt;
  return Last(survey.computerMap, [&](Cell cell, PatternCode) {
    const TrapCode trap = ClassifyWithTraps(survey.board, cell, kComputer);
    return trap.Count(Shape::LiveFour) > 0 && !trap.IsPlain(Shape::LiveFour);
  });
}

Move ThreeThree(Survey& survey) {
  return Last(survey.computerMap, [](Cell, PatternCode code) { return code.LiveThrees() > 1; });
}

Move FourTwo(Survey& survey) {
  return MostPromising(survey, [](Cell, PatternCode code) { return IsFourTwo(code); });
}

Move SafeFourTwo(Survey& survey) {
  return MostPromising(survey, [&](Cell cell, PatternCode code) {
    return IsFourTwo(code) && FourIsSafeVsHuman(survey.board, cell, kComputer);
  });
}

Move Three(Survey& survey) {
  return MostPromising(survey, [](Cell, PatternCode code) { return code.LiveThrees() == 1; });
}

Move SafeThreeAfterOpening(Survey& survey) {
  if (survey.moveCount <= kOpeningStones) return std::nullopt;
  return MostPromising(survey, [&](Cell cell, PatternCode code) {
    return code.LiveThrees() == 1 && ThreeIsSafe(survey.board, cell, kComputer);
  });
}

Move SafeThreeWithFollowUp(Survey& survey) {
  const auto fits = [&](Cell cell, PatternCode code) {
    return code.LiveThrees() == 1 && code.Only(Shape::LiveTwo, Shape::Three) != 0 &&
           ThreeIsSafe(survey.board, cell, kComputer);
  };
  return MostPromising(survey, fits, Shape::Three);
}

Move LineOfFours(Survey& survey) { return PointOf(FindThreatLine(survey.board, kComputer), Shape::Four); }

Move LineOfThrees(Survey& survey) { return PointOf(FindThreatLine(survey.board, kComputer), Shape::LiveThree); }

Move LineOfThreesWithFour(Survey& survey) {
  return PointOf(FindThreatLineWithFour(survey.board, kComputer), Shape::LiveThree);
}

Move BlockFive(Survey& survey) { return FirstFive(survey.humanMap); }

Move BlockThree(Survey& survey) {
  BestCell best(survey.random);
  for (const Cell cell : kAllCells) {
    const int liveFours = survey.humanMap[cell].LiveFours();
    if (liveFours > 1) best.Take(cell, AttackValue(survey, cell));
    if (liveFours == 1) best.Offer(cell, AttackValue(survey, cell));
  }
  return best.Get();
}

Move BlockWorstThree(Survey& survey) { return BlockThreeByTiers(survey, /*mindGaps=*/false); }

Move BlockWorstThreeMindingGaps(Survey& survey) { return BlockThreeByTiers(survey, /*mindGaps=*/true); }

Move BlockFourFour(Survey& survey) {
  return Last(survey.humanMap, [&](Cell cell, PatternCode code) {
    if (code.Fours() > 1) return true;
    return survey.colour == Colour::Black && code.Fours() > 0 && HasDoubleFourOnLines(survey.board, cell, kHuman);
  });
}

Move BlockFourThree(Survey& survey) {
  return Last(survey.humanMap, [](Cell, PatternCode code) { return IsFourThree(code); });
}

Move BlockThreeThree(Survey& survey) {
  return Last(survey.humanMap, [](Cell, PatternCode code) { return code.LiveThrees() > 1; });
}

Move BlockLineOfFours(Survey& survey) { return BlockLine(survey, Shape::Four); }

Move BlockLineOfThrees(Survey& survey) { return BlockLine(survey, Shape::LiveThree); }

Move Develop(Survey& survey) {
  return BestEmptyCell(survey.board, survey.random,
                       [&](Cell cell) { return IsAllowed(survey, cell) ? survey.computerMap[cell].LiveTwos() : -1; });
}

Move HinderOrDevelop(Survey& survey) {
  const Move worst = BestEmptyCell(survey.board, survey.random, [&](Cell cell) { return Danger(survey, cell); });
  return worst && Danger(survey, *worst) > 0 ? worst : Develop(survey);
}

}  // namespace rule
}  // namespace gomoku
