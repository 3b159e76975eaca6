#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/rules/picture.h"

namespace common {

// Reads a BMP file of 1, 4, 8, 16, 24 or 32 bits a pixel, uncompressed or, at 4 and 8 bits, run-length encoded. Nothing
// if the file is something else, claims an absurd size, or promises more than it holds. The rows are taken to follow
// the colour table directly.
std::optional<Picture> DecodeBmp(std::span<const std::uint8_t> file);

// Writes a 24-bit BMP file.
std::vector<std::uint8_t> EncodeBmp(const Picture& picture);

}  // namespace common
