#pragma once

#include "common/rules/cell.h"

namespace common {

// How many cells lie in an unbroken line with `cell`, itself included, along `step` and against it. `belongs` must turn
// down the cells that are off the board.
template <typename Predicate>
int RunLength(Cell cell, Cell step, Predicate belongs) {
  int length = 1;
  for (Cell next = cell + step; belongs(next); next = next + step) ++length;
  for (Cell next = cell - step; belongs(next); next = next - step) ++length;
  return length;
}

}  // namespace common
