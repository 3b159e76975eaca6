#pragma once

#include <cstdint>
#include <vector>

namespace common {

// An opaque picture in memory.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, row by row from the top.

  bool operator==(const Picture&) const = default;
};

}  // namespace common
