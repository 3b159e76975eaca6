#pragma once

#include <cstdint>
#include <optional>

#include "common/rules/random.h"
#include "gomoku/rules/settings.h"
#include "gomoku/rules/wz.h"

namespace gomoku {

struct Choice {
  Cell cell;
  MoveReason reason = MoveReason::Pattern;
};

// The six levels, once they are out of the opening book.
class ComputerPlayer {
 public:
  ComputerPlayer(Level level, std::uint32_t nodeBudget, common::Random& random)
      : m_level(level), m_nodeBudget(nodeBudget), m_random(random) {}

  // A move for whichever colour is to move. Nothing on a full board, or for a level that does not exist.
  std::optional<Choice> ChooseMove(const WZ& game) const;

 private:
  Level m_level;
  std::uint32_t m_nodeBudget;
  common::Random& m_random;
};

}  // namespace gomoku
