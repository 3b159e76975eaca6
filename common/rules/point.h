#pragma once

namespace common {

// A place in a window, in pixels, for rules that lay out what the window shows.
struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

}  // namespace common
