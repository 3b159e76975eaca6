#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace tilematch {

// Reads big-endian fields. Past the end it yields zeros and remembers, so a segment is checked once, at its end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : m_rest(bytes) {}

  int Byte() {
    const auto bytes = Take(1);
    return bytes.empty() ? 0 : bytes[0];
  }

  int Word() {
    const int high = Byte();
    return high << 8 | Byte();
  }

  // A byte as its high and low four bits.
  struct Nibbles {
    int high;
    int low;
  };
  Nibbles SplitByte() {
    const int byte = Byte();
    return {byte >> 4, byte & 15};
  }

  // The body of a segment that begins with its own length.
  ByteReader Segment() {
    const int length = Word();
    m_overrun |= length < 2;
    return ByteReader(Take(std::max(0, length - 2)));
  }

  std::span<const std::uint8_t> Take(std::size_t count) {
    m_overrun |= count > m_rest.size();
    const auto taken = m_rest.first(std::min(count, m_rest.size()));
    m_rest = m_rest.subspan(taken.size());
    return taken;
  }

  std::span<const std::uint8_t> Rest() const { return m_rest; }
  bool AtEnd() const { return m_rest.empty(); }
  bool IsSound() const { return !m_overrun; }

 private:
  std::span<const std::uint8_t> m_rest;
  bool m_overrun = false;
};

}  // namespace tilematch
