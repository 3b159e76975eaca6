#pragma once

#include <optional>

#include "common/rules/random.h"
#include "tools/box_levels/puzzle.h"

namespace box_levels {

enum class FloorPlan {
  Chambers,   // Small rectangles that overlap.
  Suite,      // Separate rooms with doors between them.
  Hall,       // One space with pillars.
  Courtyard,  // Rooms around a solid core.
};

enum class Symmetry { None, Mirror, HalfTurn, TwoMirrors };

enum class GoalLayout {
  Block,      // A row or a rectangle.
  Heap,       // Side by side in any shape.
  Scattered,  // Anywhere, in the room's symmetry.
};

struct RoomStyle {
  FloorPlan plan;
  Symmetry symmetry;
  GoalLayout goalLayout;
  Cell size;  // Of the floor, at most.
  int goals;
};

// Draws rooms of one style and alters them. Every room that it hands out is connected and without dead ends.
class Architect {
 public:
  Architect(const RoomStyle& style, common::Random& random) : m_style(style), m_random(random) {}

  // Nothing if the style contradicts itself, as three goals in a fourfold symmetry may.
  std::optional<Room> NewRoom();

  // The room with a wall or two built or torn down, or with other goals.
  Room Altered(const Room& room);

  // One of the squares, by chance.
  Squares AnyOf(Squares squares);

 private:
  Squares Plot() const { return Squares::Rectangle({}, m_style.size); }
  Squares WithImages(Squares squares) const;
  Squares AnyRectangle(Cell smallest, Cell largest);
  Squares Chambers();
  Squares Suite();
  Squares Hall();
  Squares Courtyard();
  Squares GoalBlock();
  Squares CompletedGoals(Squares floor, Squares goals);
  bool Finish(Room& room) const;

  RoomStyle m_style;
  common::Random& m_random;
};

}  // namespace box_levels
