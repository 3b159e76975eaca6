#include "xiangqi/rules/hash_codes.h"

#include <numeric>
#include <utility>

namespace xiangqi {
namespace {

// The RC4 keystream of an all-zero key. It serves as a fixed supply of well-mixed bits and protects nothing.
class Rc4Stream {
 public:
  Rc4Stream() {
    std::iota(m_state.begin(), m_state.end(), 0);
    std::uint8_t j = 0;
    for (std::uint8_t& byte : m_state) {
      j += byte;
      std::swap(byte, m_state[j]);
    }
  }

  // Four bytes, the first lowest.
  std::uint32_t NextWord() {
    std::uint32_t word = 0;
    for (int shift = 0; shift < 32; shift += 8) word |= std::uint32_t{NextByte()} << shift;
    return word;
  }

 private:
  std::uint8_t NextByte() {
    m_j += m_state[++m_i];
    std::swap(m_state[m_i], m_state[m_j]);
    return m_state[(m_state[m_i] + m_state[m_j]) % m_state.size()];
  }

  std::array<std::uint8_t, 256> m_state{};
  std::uint8_t m_i = 0;
  std::uint8_t m_j = 0;
};

HashCode DrawCode(Rc4Stream& stream) {
  const std::uint32_t key = stream.NextWord();
  stream.NextWord();  // A code takes three words, of which the middle one is not used.
  return {key, stream.NextWord()};
}

HashCodes DrawAllCodes() {
  Rc4Stream stream;
  HashCodes codes{DrawCode(stream)};
  for (auto& squares : codes.pieces) {
    for (HashCode& code : squares) code = DrawCode(stream);
  }
  return codes;
}

}  // namespace

const HashCodes& SharedHashCodes() {
  static const HashCodes kCodes = DrawAllCodes();
  return kCodes;
}

}  // namespace xiangqi
