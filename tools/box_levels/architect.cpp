#include "tools/box_levels/architect.h"

#include <algorithm>

namespace box_levels {

std::optional<Room> Architect::NewRoom() {
  constexpr int kTries = 1000;
  constexpr std::array kPlans{&Architect::Chambers, &Architect::Suite, &Architect::Hall, &Architect::Courtyard};
  for (int i = 0; i < kTries; ++i) {
    Room room{(this->*kPlans.at(static_cast<std::size_t>(m_style.plan)))()};
    room.goals = CompletedGoals(room.floor, {});
    if (Finish(room)) return room;
  }
  return std::nullopt;
}

Room Architect::Altered(const Room& room) {
  for (;;) {
    Room altered = room;
    if (m_random.Below(5) == 0) {
      altered.goals = CompletedGoals(room.floor, room.goals - WithImages(AnyOf(room.goals)));
    } else {
      Squares change = AnyOf((room.floor | room.floor.Neighbours()) & Plot());
      while (m_random.Below(2) == 0) change |= AnyOf(change.Neighbours() & Plot());
      altered.floor = room.floor ^ WithImages(change);
    }
    if (Finish(altered)) return altered;
  }
}

// The squares and their images under the style's symmetry.
Squares Architect::WithImages(Squares squares) const {
  const Symmetry symmetry = m_style.symmetry;
  for (const Squares square : Squares(squares)) {
    const Cell cell = square.FirstCell();
    const Cell opposite = m_style.size - Cell{1, 1} - cell;
    if (symmetry == Symmetry::Mirror || symmetry == Symmetry::TwoMirrors) {
      squares |= Squares::At({opposite.column, cell.row});
    }
    if (symmetry == Symmetry::HalfTurn || symmetry == Symmetry::TwoMirrors) squares |= Squares::At(opposite);
    if (symmetry == Symmetry::TwoMirrors) squares |= Squares::At({cell.column, opposite.row});
  }
  return squares;
}

Squares Architect::AnyOf(Squares squares) {
  for (int skip = squares ? m_random.Below(squares.Count()) : 0; skip > 0; --skip) ++squares;
  return squares.First();
}

Squares Architect::AnyRectangle(Cell smallest, Cell largest) {
  const auto between = [this](int low, int high) { return low + m_random.Below(high - low + 1); };
  const Cell size{std::min(between(smallest.column, largest.column), m_style.size.column),
                  std::min(between(smallest.row, largest.row), m_style.size.row)};
  const Cell spare = m_style.size - size;
  return Squares::Rectangle({between(0, spare.column), between(0, spare.row)}, size);
}

Squares Architect::Chambers() {
  Squares floor;
  while (floor.Count() < Plot().Count() * 3 / 5) floor |= WithImages(AnyRectangle({2, 2}, {3, 3}));
  return floor - WithImages(AnyOf(floor));
}

Squares Architect::Suite() {
  constexpr int kTries = 30;
  Squares floor;
  for (int i = 0; i < kTries; ++i) {
    const Squares chamber = AnyRectangle({2, 2}, {4, 4});
    if (!(chamber.Neighbours() & floor)) floor |= WithImages(chamber);
  }

  const auto between = [floor](Cell way) { return floor.Moved(way) & floor.Moved(way * -1); };
  Squares partitions = ((between(common::kRight) | between(common::kDown)) & Plot()) - floor;
  while (partitions && !Room{floor}.IsConnected()) {
    const Squares doors = WithImages(AnyOf(partitions));
    floor |= doors;
    partitions -= doors | doors.Neighbours();
  }
  return floor;
}

Squares Architect::Hall() {
  Squares floor = Plot();
  while (floor.Count() > Plot().Count() * 3 / 4) floor -= WithImages(AnyRectangle({1, 1}, {2, 1}));
  return floor;
}

Squares Architect::Courtyard() {
  const Squares core = Squares::Rectangle({2, 2}, m_style.size - Cell{4, 4});
  Squares floor = Squares::Rectangle({1, 1}, m_style.size - Cell{2, 2}) - core;
  while (floor.Count() < Plot().Count() * 3 / 5) floor |= WithImages(AnyRectangle({2, 2}, {3, 3})) - core;
  return floor;
}

// In rows of any width; where the number does not fill them, the last is short.
Squares Architect::GoalBlock() {
  const int width = 1 + m_random.Below(m_style.goals);
  const Cell corner = AnyOf(Plot()).FirstCell();
  Squares goals;
  for (int i = 0; i < m_style.goals; ++i) goals |= Squares::At(corner + Cell{i % width, i / width});
  return goals;
}

// The result may miss the floor or the number; Finish sees to that.
Squares Architect::CompletedGoals(Squares floor, Squares goals) {
  if (m_style.goalLayout == GoalLayout::Block) return GoalBlock();
  for (int i = 0; i < m_style.goals && goals.Count() < m_style.goals; ++i) {
    const bool adjoin = m_style.goalLayout == GoalLayout::Heap && goals;
    goals |= WithImages(AnyOf((adjoin ? goals.Neighbours() & floor : floor) - goals));
  }
  return goals;
}

// Walls up the dead ends and says whether the room is fit for use.
bool Architect::Finish(Room& room) const {
  while (const Squares deadEnds = room.DeadEnds()) room.floor -= WithImages(deadEnds);
  const bool together = room.goals.First().Flood(room.goals) == room.goals;
  return room.goals.Count() == m_style.goals && !(room.goals - room.floor) && room.IsConnected() &&
         (together || m_style.goalLayout == GoalLayout::Scattered);
}

}  // namespace box_levels
