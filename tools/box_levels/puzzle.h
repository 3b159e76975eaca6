#pragma once

#include <string>
#include <vector>

#include "tools/box_levels/squares.h"

namespace box_levels {

// A level before its boxes are put in. Whatever is not floor is wall.
struct Room {
  Squares floor;
  Squares goals;

  // Squares other than goals that have only one way out. They can be of no use to anybody.
  Squares DeadEnds() const;
  bool IsConnected() const { return floor.First().Flood(floor) == floor; }
};

struct Puzzle {
  Room room;
  Squares boxes;
  Squares man;

  // From the rows of a walled level whose floor fits the canvas.
  static Puzzle FromRows(const std::vector<std::string>& rows);

  // As the game's level text has it, with just the walls that touch the floor.
  std::vector<std::string> Rows() const;
};

}  // namespace box_levels
