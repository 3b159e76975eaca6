#include "tools/box_levels/solver.h"

#include <algorithm>
#include <climits>

namespace box_levels {
namespace {

// More than one position can ever lead to, so the hash table cannot fill up between two looks at the limit.
constexpr std::size_t kSpareSlots = 4 * kCanvasColumns * kCanvasRows;
constexpr std::size_t kSolvingLimit = 1'000'000;

char Letter(Cell direction, const char* letters) {
  return letters[std::ranges::find(kDirections, direction) - kDirections.begin()];
}

// Adds a shortest walk to the solution.
void Walk(Squares man, Squares target, Squares open, Solution& solution) {
  std::vector<Squares> within{target};  // The squares within 0, 1, 2... steps of the target.
  while (!(within.back() & man)) within.push_back(within.back() | (within.back().Neighbours() & open));

  for (within.pop_back(); !within.empty(); within.pop_back()) {
    const Cell step =
        *std::ranges::find_if(kDirections, [&](Cell way) { return bool(man.Moved(way) & within.back()); });
    man = man.Moved(step);
    solution.moves += Letter(step, "lurd");
    solution.used |= man;
  }
}

}  // namespace

bool Solver::Explore(const Room& room, std::size_t limit) {
  m_room = room;
  m_positions.clear();
  m_slots.assign(std::bit_ceil(2 * limit + kSpareSlots), 0);

  // The last push may leave the man in any of the areas into which the boxes cut the floor.
  for (Squares open = room.floor - room.goals; open; open -= m_positions.back().manArea) {
    Record({room.goals, open.First().Flood(open)});
  }
  for (std::size_t next = 0; next < m_positions.size(); ++next) {
    if (m_positions.size() > limit) return false;
    PullEveryBox(m_positions[next]);
  }
  return true;
}

void Solver::PullEveryBox(Position from) {
  for (const Cell direction : kDirections) {
    const Cell back = direction * -1;
    for (const Squares to : from.boxes.Moved(direction) & from.manArea & from.manArea.Moved(back)) {
      const Squares box = to.Moved(back);
      const Effort effort{from.effort.pushes + 1, from.effort.spells + (from.nextBoxes & box ? 0 : 1)};
      Record({from.boxes ^ box ^ to, to.Moved(direction), to, effort});
    }
  }
}

// Any part of the man's area will do in `position`: flooding it is slow, and most positions are known already.
void Solver::Record(const Position& position) {
  std::uint32_t& slot = m_slots[SlotOf(position.boxes, position.manArea)];
  if (slot == 0) {
    m_positions.push_back(position);
    m_positions.back().manArea = position.manArea.Flood(m_room.floor - position.boxes);
    slot = static_cast<std::uint32_t>(m_positions.size());
    return;
  }

  Position& known = m_positions[slot - 1];
  if (known.effort == position.effort) {
    known.nextBoxes |= position.nextBoxes;
  } else if (known.effort.pushes == position.effort.pushes && known.effort.spells > position.effort.spells) {
    known.effort = position.effort;
    known.nextBoxes = position.nextBoxes;
  }
}

// The slot that holds the position, or the free one where it belongs.
std::size_t Solver::SlotOf(Squares boxes, Squares man) const {
  const std::size_t mask = m_slots.size() - 1;
  std::size_t slot = boxes.Hash() >> std::countl_zero(mask);
  for (; m_slots[slot] != 0; slot = (slot + 1) & mask) {
    const Position& position = m_positions[m_slots[slot] - 1];
    if (position.boxes == boxes && position.manArea & man) break;
  }
  return slot;
}

const Solver::Position* Solver::Find(Squares boxes, Squares man) const {
  const std::uint32_t place = m_slots[SlotOf(boxes, man)];
  return place == 0 ? nullptr : &m_positions[place - 1];
}

// Of the pushes that bring the end nearer, the one that makes for the fewest changes of box.
Solver::Push Solver::BestPush(const Position& from, Squares boxInHand) const {
  Push best;
  int fewestSpells = INT_MAX;
  for (const Cell direction : kDirections) {
    const Squares withinReach = from.boxes & from.manArea.Moved(direction);
    for (const Squares box : withinReach) {
      const Squares to = box.Moved(direction) & (m_room.floor - from.boxes);
      const Position* result = to ? Find(from.boxes ^ box ^ to, box) : nullptr;
      if (!result || result->effort.pushes >= from.effort.pushes) continue;
      const int spells = (box == boxInHand ? 0 : 1) + result->effort.spells - (result->nextBoxes & to ? 1 : 0);
      if (spells < fewestSpells) {
        fewestSpells = spells;
        best = {box, direction, result};
      }
    }
  }
  return best;
}

std::optional<Solution> Solver::Solve(Squares boxes, Squares man) const {
  const Position* position = Find(boxes, man);
  if (!position) return std::nullopt;

  Solution solution{.effort = position->effort, .idleBoxes = boxes};
  for (Squares boxInHand; position->effort.pushes > 0;) {
    const Push push = BestPush(*position, boxInHand);
    const Squares behindBox = push.box.Moved(push.direction * -1);
    Walk(man, behindBox, position->manArea, solution);
    if (!boxInHand) solution.used = behindBox;
    man = push.box;
    boxInHand = push.box.Moved(push.direction);
    position = push.result;
    solution.moves += Letter(push.direction, "LURD");
    solution.used |= man | boxInHand;
    solution.idleBoxes -= push.box;
  }
  return solution;
}

std::optional<Solution> Solve(const Puzzle& puzzle) {
  Solver solver;
  return solver.Explore(puzzle.room, kSolvingLimit) ? solver.Solve(puzzle.boxes, puzzle.man) : std::nullopt;
}

}  // namespace box_levels
