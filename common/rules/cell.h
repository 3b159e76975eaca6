#pragma once

namespace common {

// A place on a board, or the step from one place to another.
struct Cell {
  int column = 0;
  int row = 0;

  bool operator==(const Cell&) const = default;
  constexpr Cell operator+(Cell step) const { return {column + step.column, row + step.row}; }
  constexpr Cell operator-(Cell step) const { return {column - step.column, row - step.row}; }
  constexpr Cell operator*(int times) const { return {column * times, row * times}; }
};

inline constexpr Cell kLeft{-1, 0};
inline constexpr Cell kRight{1, 0};
inline constexpr Cell kUp{0, -1};
inline constexpr Cell kDown{0, 1};

}  // namespace common
