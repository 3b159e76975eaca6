#pragma once

#include <optional>
#include <vector>

#include "common/rules/random.h"
#include "tilematch/rules/shift_rules.h"

namespace tilematch {

inline constexpr int kTileStyleCount = 6;

// The tiles of one stage: four of each kind. It deals, finds pairs and reshuffles, and knows nothing of score or time.
class TileBoard {
 public:
  explicit TileBoard(common::Random& random) : m_random(random) {}

  // Lays out a new stage that has at least one pair.
  void Deal(int difficulty);

  // Two tiles that can be joined. Each success moves the start of the next search on, so that hints vary.
  std::optional<CellPair> FindPair();

  // Spreads the kinds anew over the occupied cells, so that there is a pair.
  void Reshuffle();

  // Moves the tiles as the mode says, now that the two cells `gaps` have been emptied.
  void ApplyShift(BoardShiftMode mode, CellPair gaps) { CloseGaps(m_grid, Geometry(), mode, gaps); }

  bool IsCleared() const { return m_grid.Tiles().empty(); }

  // Always a cell of the grid. A point just left of the tiles or above them still counts for the nearest one.
  Cell CellFromPoint(Point point) const;

  TileGrid& Grid() { return m_grid; }
  const TileGrid& Grid() const { return m_grid; }
  int Level() const { return m_difficulty; }
  const BoardGeometry& Geometry() const { return DifficultyOf(m_difficulty).geometry; }

  // Which base the tiles of this deal have, from 1.
  int TileStyle() const { return m_tileStyle; }

 private:
  void ForcePair(const std::vector<Cell>& tiles);

  common::Random& m_random;
  TileGrid m_grid;
  int m_difficulty = 3;
  int m_tileStyle = 1;
  int m_hintStartColumn = 0;
};

}  // namespace tilematch
