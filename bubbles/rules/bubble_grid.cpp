#include "bubbles/rules/bubble_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bubbles {
namespace {

constexpr int kHitDistance = 40;
constexpr int kRadius = kBubbleSize / 2;

}  // namespace

bool BubbleGrid::HasColour(int colour) const {
  return std::ranges::any_of(AllCells(), [&](Cell cell) { return At(cell) == colour; });
}

int BubbleGrid::CountRows() const {
  const std::vector<Cell> occupied = OccupiedCells();
  return occupied.empty() ? 0 : occupied.back().row + 1;
}

std::vector<Cell> BubbleGrid::GroupAt(Cell cell) const {
  std::vector<Cell> group;
  BubbleGrid(*this).TakeJoined(cell, At(cell), group);
  return group;
}

std::vector<Cell> BubbleGrid::LooseCells() const {
  BubbleGrid rest = *this;
  std::vector<Cell> attached;
  for (int column = 0; column < kColumnCount; ++column) rest.TakeJoined({column, 0}, std::nullopt, attached);
  return rest.OccupiedCells();
}

std::optional<Cell> BubbleGrid::SnapCell(const Flight& flight, int descents) const {
  Cell wanted;
  if (flight.y < CentreOf({0, 0}, descents).y) {
    wanted = CellAtCeiling(flight.x);
  } else if (const auto hit = HitCell(flight, descents)) {
    wanted = CellNextTo(*hit, flight.x - CentreOf(*hit, descents).x);
  } else {
    return std::nullopt;
  }
  return IsFree(wanted) ? wanted : NearestFreeCell(wanted, flight, descents);
}

bool BubbleGrid::CanHang(Cell cell) const {
  return cell.row == 0 || std::ranges::any_of(Neighbours(cell), [this](Cell next) { return At(next) != kNoBubble; });
}

// Moves the bubble and those joined to it, of one colour or of any, from the grid to `taken`.
void BubbleGrid::TakeJoined(Cell cell, std::optional<int> colour, std::vector<Cell>& taken) {
  if (At(cell) == kNoBubble || (colour && At(cell) != *colour)) return;
  Put(cell, kNoBubble);
  taken.push_back(cell);
  for (const Cell next : Neighbours(cell)) TakeJoined(next, colour, taken);
}

std::vector<Cell> BubbleGrid::OccupiedCells() const {
  std::vector<Cell> cells = AllCells();
  std::erase_if(cells, [this](Cell cell) { return At(cell) == kNoBubble; });
  return cells;
}

// The first bubble, from the top left, that the flying one touches.
std::optional<Cell> BubbleGrid::HitCell(const Flight& flight, int descents) const {
  for (const Cell cell : AllCells()) {
    if (At(cell) == kNoBubble) continue;
    const Point centre = CentreOf(cell, descents);
    const int across = static_cast<int>(flight.x - centre.x);
    const int down = static_cast<int>(flight.y - centre.y);
    if (across * across + down * down < kHitDistance * kHitDistance) return cell;
  }
  return std::nullopt;
}

Cell BubbleGrid::CellAtCeiling(double x) const {
  const int leftEdge = CentreOf({0, 0}, 0).x - kRadius;
  const Cell above{std::clamp(static_cast<int>((x - leftEdge) / kBubbleSize), 0, kColumnCount - 1), 0};
  if (IsFree(above)) return above;
  return Beside(above, IsFree(Beside(above, Side::Left)) ? Side::Left : Side::Right);
}

// `offset` is how far to the right of the hit bubble the flying one is.
Cell BubbleGrid::CellNextTo(Cell hit, double offset) const {
  const auto [near, far] = offset < 0 ? std::pair(Side::Left, Side::Right) : std::pair(Side::Right, Side::Left);
  const Cell beside = Beside(hit, near);
  if (std::abs(offset) > kRadius && IsFree(beside)) return beside;
  if (IsFree(Below(hit, near))) return Below(hit, near);
  return IsFree(beside) ? beside : Below(hit, far);
}

// Of the free cells beside `wanted`, the one nearest to the bubble. If the field has come down onto the bubble there
// may be none, and then any cell will do in which it can hang.
Cell BubbleGrid::NearestFreeCell(Cell wanted, const Flight& flight, int descents) const {
  std::vector<Cell> candidates = AllCells();
  std::erase_if(candidates, [this](Cell cell) { return !IsFree(cell) || !CanHang(cell); });
  return std::ranges::min(candidates, {}, [&](Cell cell) {
    const bool isBeside = std::ranges::count(Neighbours(wanted), cell) > 0;
    const Point centre = CentreOf(cell, descents);
    return std::pair(!isBeside, std::hypot(flight.x - centre.x, flight.y - centre.y));
  });
}

}  // namespace bubbles
