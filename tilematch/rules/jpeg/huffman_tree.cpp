#include "tilematch/rules/jpeg/huffman_tree.h"

namespace tilematch {

bool HuffmanTree::Insert(int length, int symbol) {
  if (m_usedCodes == 1 << kLongestCode) return false;
  int node = 0;
  for (int depth = 1; depth <= length; ++depth) {
    const int bit = m_usedCodes >> (kLongestCode - depth) & 1;
    if (m_nodes[node].children[bit] == 0) {
      m_nodes[node].children[bit] = static_cast<int>(m_nodes.size());
      m_nodes.emplace_back();
    }
    node = m_nodes[node].children[bit];
  }
  m_nodes[node].symbol = symbol;
  m_usedCodes += 1 << (kLongestCode - length);
  return true;
}

std::optional<int> HuffmanTree::Decode(BitReader& bits) const {
  int node = 0;
  while (!m_nodes[node].symbol) {
    const auto bit = bits.Bit();
    node = bit ? m_nodes[node].children[*bit] : 0;
    if (node == 0) return std::nullopt;
  }
  return m_nodes[node].symbol;
}

}  // namespace tilematch
