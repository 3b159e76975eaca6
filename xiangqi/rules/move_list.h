#pragma once

#include <array>
#include <span>

#include "xiangqi/rules/board.h"

namespace xiangqi {

// Moves with larger keys are tried first.
struct KeyedMove {
  Move move;
  int key;
};

// The moves of one position, without allocation.
class MoveList {
 public:
  void Clear() { m_size = 0; }
  void Add(Move move, int key) { m_moves[m_size++] = {move, key}; }

  std::size_t size() const { return m_size; }
  KeyedMove* begin() { return m_moves.data(); }
  KeyedMove* end() { return m_moves.data() + m_size; }

 private:
  // Sixteen pieces that all had their greatest freedom at once would have fewer than 120 moves.
  static constexpr int kCapacity = 128;

  std::array<KeyedMove, kCapacity> m_moves;
  std::size_t m_size = 0;
};

// Largest key first. It is a Shell sort of our own because the order of equal keys decides what the computer plays, and
// must not depend on the standard library.
void SortMovesByKey(std::span<KeyedMove> moves);

}  // namespace xiangqi
