#pragma once

#include <array>
#include <optional>
#include <vector>

#include "tilematch/rules/jpeg/bit_reader.h"

namespace tilematch {

// A prefix code as a binary tree: 0 leads left, 1 right.
class HuffmanTree {
 public:
  static constexpr int kLongestCode = 16;

  // Gives the symbol the leftmost free place at depth `length`; false if there is none. Shorter codes must come first.
  bool Insert(int length, int symbol);

  // Nothing when the bits run out or spell no code.
  std::optional<int> Decode(BitReader& bits) const;

  bool IsEmpty() const { return m_usedCodes == 0; }

 private:
  struct Node {
    std::array<int, 2> children{};  // The root is nobody's child, so 0 means none.
    std::optional<int> symbol;
  };

  std::vector<Node> m_nodes{1};
  int m_usedCodes = 0;  // How many of the places at the greatest depth lie under a leaf, counted from the left.
};

}  // namespace tilematch
