#pragma once

#include <array>

namespace swapmatch {

struct Level {
  int size;
  int kinds;
  int timeLimit;  // In seconds.
};

inline constexpr std::array<Level, 8> kLevels{{
    {8, 5, 120},
    {8, 6, 180},
    {8, 7, 240},
    {8, 8, 300},
    {9, 6, 120},
    {9, 7, 180},
    {9, 8, 240},
    {9, 9, 300},
}};

// A level is won by this many removals, however many gems each of them takes.
inline constexpr int kMatchesPerLevel = 60;

}  // namespace swapmatch
