#pragma once

#include <cstdint>
#include <random>

namespace common {

// The games' source of chance. The same seed gives the same game on every machine.
class Random {
 public:
  explicit Random(std::uint32_t seed) : m_engine(seed) {}

  // A different game at every start.
  static Random Fresh() { return Random(std::random_device()()); }

  // A number from 0 to count - 1.
  int Below(int count) { return static_cast<int>(m_engine() % static_cast<std::uint32_t>(count)); }

 private:
  std::mt19937 m_engine;
};

}  // namespace common
