#include "tilematch/rules/jpeg/inverse_transform.h"

#include <algorithm>

namespace tilematch {
namespace {

// Wide enough for whatever a damaged file holds.
using Line = std::array<std::int64_t, kBlockSide>;
using HalfLine = std::array<std::int64_t, kBlockSide / 2>;

constexpr int kFractionBits = 13;
constexpr int kOne = 1 << kFractionBits;
constexpr int kColumnShift = kFractionBits - 2;  // Keeps two more bits for the second pass.
constexpr int kRowShift = 18;

// The factors here and in OddHalf are sums of the cosines of sixteenths of pi, times the root of 2.
HalfLine EvenHalf(const Line& in) {
  const std::int64_t sum = (in[0] + in[4]) * kOne;
  const std::int64_t difference = (in[0] - in[4]) * kOne;
  const std::int64_t rotation = (in[2] + in[6]) * 4433;
  const std::int64_t outer = rotation + in[2] * 6270;
  const std::int64_t inner = rotation - in[6] * 15137;
  return {sum + outer, difference + inner, difference - inner, sum - outer};
}

HalfLine OddHalf(const Line& in) {
  const std::int64_t rotation = (in[1] + in[3] + in[5] + in[7]) * 9633;
  const std::int64_t of17 = (in[1] + in[7]) * -7373;
  const std::int64_t of35 = (in[3] + in[5]) * -20995;
  const std::int64_t of37 = (in[3] + in[7]) * -16069 + rotation;
  const std::int64_t of15 = (in[1] + in[5]) * -3196 + rotation;
  return {in[1] * 12299 + of17 + of15, in[3] * 25172 + of35 + of37, in[5] * 16819 + of35 + of15,
          in[7] * 2446 + of17 + of37};
}

Line TransformLine(const Line& in, int shift) {
  const int rounding = 1 << (shift - 1);
  Line out;
  // Most lines of a smooth picture are flat.
  if ((in[1] | in[2] | in[3] | in[4] | in[5] | in[6] | in[7]) == 0) {
    out.fill((in[0] * kOne + rounding) >> shift);
    return out;
  }
  const HalfLine even = EvenHalf(in);
  const HalfLine odd = OddHalf(in);
  for (std::size_t i = 0; i < even.size(); ++i) {
    out[i] = (even[i] + odd[i] + rounding) >> shift;
    out[kBlockSide - 1 - i] = (even[i] - odd[i] + rounding) >> shift;
  }
  return out;
}

}  // namespace

Samples InverseTransform(const Coefficients& coefficients) {
  std::array<Line, kBlockSide> rows;
  for (int x = 0; x < kBlockSide; ++x) {
    Line column;
    for (int y = 0; y < kBlockSide; ++y) column[y] = coefficients[y * kBlockSide + x];
    column = TransformLine(column, kColumnShift);
    for (int y = 0; y < kBlockSide; ++y) rows[y][x] = column[y];
  }

  Samples samples;
  auto sample = samples.begin();
  for (const Line& row : rows) {
    for (const std::int64_t value : TransformLine(row, kRowShift)) {
      *sample++ = static_cast<std::uint8_t>(std::clamp<std::int64_t>(value + kMiddleSample, 0, 255));
    }
  }
  return samples;
}

}  // namespace tilematch
