#pragma once

#include <array>

namespace tilematch {

// One outcome of the lucky draw.
struct Bonus {
  enum class Counter { Hints, Reshuffles, Score, Time };
  enum class Rank { Penalty, Small, Large, Special };

  const char* text;
  Rank rank;
  Counter counter;
  int amount;
  int minimum = 0;          // The draw is void while the counter is below this.
  bool evenChance = false;  // Whether it is void every other time as well.
};

inline constexpr std::array<Bonus, 8> kBonuses{{
    {"不错，送您提示两点!", Bonus::Rank::Large, Bonus::Counter::Hints, 2},
    {"三奖，送您分数2500点!", Bonus::Rank::Large, Bonus::Counter::Score, 2500},
    {"喔喔，倒扣提示一点!", Bonus::Rank::Penalty, Bonus::Counter::Hints, -1, 1, true},
    {"普奖,送您提示一点!", Bonus::Rank::Small, Bonus::Counter::Hints, 1},
    {"安慰奖,送您时间七秒!", Bonus::Rank::Small, Bonus::Counter::Time, 14},
    {"普奖,送您分数1000点!", Bonus::Rank::Small, Bonus::Counter::Score, 1000},
    {"喔喔,倒扣时间七秒!", Bonus::Rank::Penalty, Bonus::Counter::Time, -14, 70, true},
    {"特奖，送您洗牌一点!", Bonus::Rank::Special, Bonus::Counter::Reshuffles, 1, 0, true},
}};

}  // namespace tilematch
