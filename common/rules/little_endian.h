#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace common {

// The number in the `size` bytes (1 to 4) at `offset`. The caller has checked that they are there.
inline std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t size = 4) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{bytes[offset + i]} << (8 * i);
  return value;
}

inline void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, std::size_t size = 4) {
  for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace common
