#pragma once

#include <cstdint>
#include <span>

// A BgFile is a BMP file with every byte scrambled, which keeps a background out of picture viewers. It is no secret.
namespace common {

// Turns a BMP file into a BgFile, or a BgFile back into the BMP file.
void ToggleBgScramble(std::span<std::uint8_t> file);

}  // namespace common
