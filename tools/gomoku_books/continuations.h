#pragma once

#include <vector>

#include "common/rules/random.h"
#include "gomoku/rules/wz.h"

namespace gomoku {

// The best `count` moves, judged by the games that the computer plays from each. The first `required` are given even
// if they are known to lose.
std::vector<Cell> BestContinuations(const WZ& game, int count, int required, common::Random& random);

// What the strongest level plays, unless that ends the game.
std::vector<Cell> MainContinuation(const WZ& game, common::Random& random);

}  // namespace gomoku
