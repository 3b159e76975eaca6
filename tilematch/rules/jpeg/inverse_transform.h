#pragma once

#include <array>
#include <cstdint>

namespace tilematch {

inline constexpr int kBlockSide = 8;
inline constexpr int kBlockSize = kBlockSide * kBlockSide;
inline constexpr int kMiddleSample = 128;

// Both row by row.
using Coefficients = std::array<int, kBlockSize>;
using Samples = std::array<std::uint8_t, kBlockSize>;

// The Loeffler-Ligtenberg-Moschytz inverse cosine transform in 13-bit fixed point, with level shift and clamping.
Samples InverseTransform(const Coefficients& coefficients);

}  // namespace tilematch
