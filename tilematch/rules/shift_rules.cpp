#include "tilematch/rules/shift_rules.h"

#include <optional>
#include <utility>

namespace tilematch {
namespace {

using common::kDown;
using common::kLeft;
using common::kRight;
using common::kUp;

// In one of two parts everything up to the part's edge slides, empty cells included. On an undivided board only the
// unbroken run of tiles beside the gap falls.
enum class Division { None, UpperAndLower, LeftAndRight };

struct Movement {
  Division division;
  Cell inFirstPart;  // Which way the tiles go in the upper or left part.
  Cell inSecondPart;
};

constexpr Movement kApartVertically{Division::UpperAndLower, kUp, kDown};
constexpr Movement kApartHorizontally{Division::LeftAndRight, kLeft, kRight};
constexpr Movement kTogetherVertically{Division::UpperAndLower, kDown, kUp};
constexpr Movement kTogetherHorizontally{Division::LeftAndRight, kRight, kLeft};

using Phases = std::array<std::optional<Movement>, 2>;

// For the modes 1 to 11.
constexpr std::array<Phases, kStageCount> kPhases{{
    {},
    {Movement{Division::None, kDown, kDown}},
    {Movement{Division::None, kLeft, kLeft}},
    {kApartVertically},
    {kApartHorizontally},
    {kTogetherVertically},
    {kTogetherHorizontally},
    {Movement{Division::UpperAndLower, kLeft, kRight}},
    {Movement{Division::LeftAndRight, kDown, kUp}},
    {kApartVertically, kApartHorizontally},
    {kTogetherHorizontally, kTogetherVertically},
}};

// Applies one movement to a grid. "Upstream" is the side from which the tiles come.
class Shifter {
 public:
  Shifter(TileGrid& grid, const BoardGeometry& geometry, const Movement& movement)
      : m_grid(grid), m_geometry(geometry), m_movement(movement) {}

  // Returns the empty cells where the gaps have ended up.
  CellPair Close(CellPair gaps) {
    // In a shared line the gap upstream goes first, or the other one's slide would carry it away.
    if (Downstream(gaps[0]) > Downstream(gaps[1])) std::swap(gaps[0], gaps[1]);
    for (Cell& gap : gaps) {
      Slide(gap);
      gap = Follow(gap);
    }
    // The second slide may have put a tile where the first gap had come to rest.
    return {Follow(gaps[0]), gaps[1]};
  }

 private:
  bool IsInFirstPart(Cell cell) const {
    if (m_movement.division == Division::UpperAndLower) return cell.row < m_geometry.middle.row;
    return cell.column < m_geometry.middle.column;
  }

  Cell Direction(Cell cell) const { return IsInFirstPart(cell) ? m_movement.inFirstPart : m_movement.inSecondPart; }

  int Downstream(Cell cell) const { return cell.column * Direction(cell).column + cell.row * Direction(cell).row; }

  bool MovesInto(Cell source, Cell target) const {
    if (m_movement.division == Division::None) return m_grid.HasTile(source);
    return m_geometry.Contains(source) && IsInFirstPart(source) == IsInFirstPart(target);
  }

  void Slide(Cell gap) {
    const Cell direction = Direction(gap);
    for (; MovesInto(gap - direction, gap); gap = gap - direction) std::swap(m_grid[gap], m_grid[gap - direction]);
  }

  // The first empty cell upstream. A slide always leaves one at its far end.
  Cell Follow(Cell gap) const {
    const Cell direction = Direction(gap);
    while (m_grid.HasTile(gap)) gap = gap - direction;
    return gap;
  }

  TileGrid& m_grid;
  const BoardGeometry& m_geometry;
  const Movement& m_movement;
};

}  // namespace

void CloseGaps(TileGrid& grid, const BoardGeometry& geometry, BoardShiftMode mode, CellPair gaps) {
  for (const std::optional<Movement>& movement : kPhases.at(static_cast<int>(mode) - 1)) {
    if (movement) gaps = Shifter(grid, geometry, *movement).Close(gaps);
  }
}

}  // namespace tilematch
