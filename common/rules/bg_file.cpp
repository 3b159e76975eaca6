#include "common/rules/bg_file.h"

#include <algorithm>
#include <array>

namespace common {
namespace {

constexpr std::array<std::uint8_t, 8> kBgScrambleKey{0xE1, 0xB0, 0xB4, 0xA8, 0x5C, 0x39, 0x76, 0xD2};
constexpr std::array<std::uint8_t, 2> kBgHeaderMask{0x6B, 0x97};
constexpr std::size_t kFileHeaderSize = 14;

// Takes the next `count` bytes off `file`, or as many as it has, and flips them with the repeating key.
void Unscramble(std::span<std::uint8_t>& file, std::size_t count, std::span<const std::uint8_t> key) {
  count = std::min(count, file.size());
  for (std::size_t i = 0; i < count; ++i) file[i] ^= key[i % key.size()];
  file = file.subspan(count);
}

}  // namespace

void ToggleBgScramble(std::span<std::uint8_t> file) {
  Unscramble(file, kFileHeaderSize, kBgScrambleKey);
  Unscramble(file, kBgHeaderMask.size(), kBgHeaderMask);
  Unscramble(file, file.size(), kBgScrambleKey);
}

}  // namespace common
