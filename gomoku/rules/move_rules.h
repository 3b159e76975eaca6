#pragma once

#include <cstdint>
#include <optional>

#include "common/rules/random.h"
#include "gomoku/rules/attacker.h"
#include "gomoku/rules/pattern_code.h"

namespace gomoku {

// The position in which the computer is to move, with what a stone of either side would make on each cell.
struct Survey {
  // `renjuColour` is the computer's colour if black has forbidden moves. A forbidden cell makes nothing.
  Survey(const Board& position, std::optional<Colour> renjuColour, int stones, std::uint32_t budget,
         common::Random& chance);

  Board board;
  std::optional<Colour> colour;
  int moveCount;
  std::uint32_t nodeBudget;
  common::Random& random;
  CellMap<PatternCode> computerMap;
  CellMap<PatternCode> humanMap;
};

// The rules of thumb from which the levels are put together. Each names a cell, or none. A safe three or four is one
// that the human cannot answer with a threat.
namespace rule {

using Move = std::optional<Cell>;

Move MakeFive(Survey& survey);
Move FourFour(Survey& survey);  // Or a live four.
Move FourFourEvenInOneLine(Survey& survey);
Move SingleLiveFour(Survey& survey);
Move FourThree(Survey& survey);
Move SafeFourThree(Survey& survey);
Move BlackFourThree(Survey& survey);
Move TrapFour(Survey& survey);  // A live four, if black's forbidden points count as white stones.
Move ThreeThree(Survey& survey);
Move FourTwo(Survey& survey);
Move SafeFourTwo(Survey& survey);
Move Three(Survey& survey);
Move SafeThreeAfterOpening(Survey& survey);
Move SafeThreeWithFollowUp(Survey& survey);

Move LineOfFours(Survey& survey);
Move LineOfThrees(Survey& survey);
Move LineOfThreesWithFour(Survey& survey);

Move BlockFive(Survey& survey);
Move BlockThree(Survey& survey);
Move BlockWorstThree(Survey& survey);
Move BlockWorstThreeMindingGaps(Survey& survey);
Move BlockFourFour(Survey& survey);
Move BlockFourThree(Survey& survey);
Move BlockThreeThree(Survey& survey);
Move BlockLineOfFours(Survey& survey);
Move BlockLineOfThrees(Survey& survey);

// These find a move as long as there is one.
Move Develop(Survey& survey);
Move HinderOrDevelop(Survey& survey);

}  // namespace rule
}  // namespace gomoku
