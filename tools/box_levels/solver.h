#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/box_levels/puzzle.h"

namespace box_levels {

// What a position takes at best: the fewest pushes, and with those the fewest spells of work on one box.
struct Effort {
  int pushes = 0;
  int spells = 0;

  bool operator==(const Effort&) const = default;

  // Shoving a box along is easy. Having to leave it for another is what makes a player think.
  int Difficulty() const { return pushes + 4 * spells; }
};

struct Solution {
  Effort effort;
  std::string moves;  // The letters l, u, r and d, capitals for pushes.
  Squares used;       // By the man or a box, from the first push on.
  Squares idleBoxes;  // Those that never move.

  // Floor that the solution does not even pass by. What lies beside its way offers the player choices to get wrong.
  Squares Wasted(const Room& room) const { return room.floor - used - used.Neighbours(); }
};

// Finds every position of a room that can be solved, by pulling the boxes off the goals in all possible ways. The
// search is breadth first and prunes nothing, so the number of pulls that reach a position is the fewest pushes that
// solve it.
class Solver {
 public:
  struct Position {
    Squares boxes;
    Squares manArea;    // All that he can walk to.
    Squares nextBoxes;  // Those with which a best solution can begin.
    Effort effort;
  };

  // False if there are more than `limit` positions; what has been found is then of no use.
  bool Explore(const Room& room, std::size_t limit);

  std::span<const Position> Positions() const { return m_positions; }

  // For a position in the room explored last; nothing if it cannot be solved.
  std::optional<Solution> Solve(Squares boxes, Squares man) const;

 private:
  struct Push {
    Squares box;
    Cell direction;
    const Position* result = nullptr;
  };

  void PullEveryBox(Position from);
  void Record(const Position& position);
  std::size_t SlotOf(Squares boxes, Squares man) const;
  const Position* Find(Squares boxes, Squares man) const;
  Push BestPush(const Position& from, Squares boxInHand) const;

  Room m_room;
  std::vector<Position> m_positions;   // In the order found, which makes it the search's queue too.
  std::vector<std::uint32_t> m_slots;  // A hash table of places in m_positions, counted from 1.
};

// Nothing if the puzzle has no solution, or is far larger than any that the designer makes.
std::optional<Solution> Solve(const Puzzle& puzzle);

}  // namespace box_levels
