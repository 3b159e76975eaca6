#pragma once

#include <array>
#include <cstdint>

#include "xiangqi/rules/board.h"

namespace xiangqi {

// A Zobrist code. The key picks a position's place in the hash table, the lock tells it from others with that place.
struct HashCode {
  std::uint32_t key = 0;
  std::uint32_t lock = 0;

  bool operator==(const HashCode&) const = default;
  HashCode& operator^=(HashCode other) {
    key ^= other.key;
    lock ^= other.lock;
    return *this;
  }
};

// A position's code is the XOR of the codes of its pieces, and of `side` when black is to move.
struct HashCodes {
  HashCode side;
  std::array<std::array<HashCode, kSquareCount>, kPieceCount> pieces;

  HashCode Of(Piece piece, Square square) const { return pieces[PieceIndex(piece)][square]; }
};

// The same in every run.
const HashCodes& SharedHashCodes();

}  // namespace xiangqi
