#pragma once

#include <array>
#include <optional>
#include <vector>

#include "bubbles/rules/flight.h"
#include "bubbles/rules/honeycomb.h"

namespace bubbles {

inline constexpr int kColourCount = 5;
inline constexpr int kNoBubble = 0;  // Colours count from 1.

// Which bubble hangs where, what hangs together, and where a flying bubble sticks.
class BubbleGrid {
 public:
  // Outside the field there is no bubble.
  int At(Cell cell) const { return IsInField(cell) ? m_colours[cell.row][cell.column] : kNoBubble; }
  void Put(Cell cell, int colour) { m_colours[cell.row][cell.column] = colour; }

  bool HasColour(int colour) const;

  // The rows down to the lowest bubble; 0 when the field is empty.
  int CountRows() const;

  // The bubble and all of its colour that are joined to it.
  std::vector<Cell> GroupAt(Cell cell) const;

  // The bubbles that nothing joins to the top row.
  std::vector<Cell> LooseCells() const;

  // The free cell in which the bubble comes to rest now; nothing while it flies on.
  std::optional<Cell> SnapCell(const Flight& flight, int descents) const;

  bool operator==(const BubbleGrid&) const = default;

 private:
  bool IsFree(Cell cell) const { return IsInField(cell) && At(cell) == kNoBubble; }
  bool CanHang(Cell cell) const;
  void TakeJoined(Cell cell, std::optional<int> colour, std::vector<Cell>& taken);
  std::vector<Cell> OccupiedCells() const;

  std::optional<Cell> HitCell(const Flight& flight, int descents) const;
  Cell CellAtCeiling(double x) const;
  Cell CellNextTo(Cell hit, double offset) const;
  Cell NearestFreeCell(Cell wanted, const Flight& flight, int descents) const;

  std::array<std::array<int, kColumnCount>, kRowCount> m_colours{};
};

}  // namespace bubbles
