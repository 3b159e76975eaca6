#pragma once

#include <optional>

#include "common/rules/random.h"
#include "gomoku/rules/board.h"

// Where a three or a four can be answered, and whether that answer hits back.
namespace gomoku {

// Whether none of the answers to the side's stone on the cell gives the opponent a threat. True for an occupied cell.
bool ThreeIsSafe(Board& board, Cell cell, Side side);        // A live three or a four.
bool FourIsSafe(Board& board, Cell cell, Side side);         // A four or a live four.
bool FourIsSafeVsHuman(Board& board, Cell cell, Side side);  // Those, or a live three, for the human.
bool FourIsSafeRenju(Board& board, Cell cell, Side side);    // A live four that black may play.

// Where the opponent must answer the four that black, or white, makes on the empty cell. Nothing if there is no four,
// or if the answer would take the initiative away.
std::optional<Cell> FourReplyBlack(Board& board, Cell cell, Side side);
std::optional<Cell> FourReplyWhite(Board& board, Cell cell, Side side);

// The best point for `side` to stop a split three of its opponent that runs through the empty cell.
std::optional<Cell> ChooseThreeDefence(const Board& board, Cell cell, Side side, common::Random& random);

// Up to three cells.
class Defences {
 public:
  void Add(Cell cell) { m_cells[m_count++] = cell; }
  const Cell* begin() const { return m_cells.data(); }
  const Cell* end() const { return begin() + m_count; }
  bool empty() const { return m_count == 0; }

 private:
  std::array<Cell, 3> m_cells;
  int m_count = 0;
};

// The points at which `side` can stop the first three of its opponent that runs through the cell.
Defences FindThreeDefences(const Board& board, Cell cell, Side side);

}  // namespace gomoku
