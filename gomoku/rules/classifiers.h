#pragma once

#include "gomoku/rules/pattern_code.h"
#include "gomoku/rules/window_scan.h"

// What a stone on a cell would make, as far as the four lines through it tell. An occupied cell makes nothing.
namespace gomoku {

// The shape of a window that counts as holding so many stones, the new one included.
Shape WindowShape(const Window& window, int stones);

// The best window of one line, as each classifier sees it.
struct LineShapes {
  Shape plain = Shape::Nothing;
  Shape fours = Shape::Nothing;
  Shape quick = Shape::Nothing;
  bool doubleFour = false;
  // The bits of the sight that would complete a five: the gaps of the windows with four stones.
  std::uint16_t completions = 0;
};

// For the side's stone on the cell, whether it is there yet or not.
LineShapes ShapesOf(const Sight& sight);

// The same for the four lines through the cell, in the order of kDirections, for callers that want several
// classifiers' answers from one look at the board.
using ShapesAround = std::array<LineShapes, 4>;
ShapesAround ShapesThrough(const Board& board, Cell cell, Side side);

// What one classifier makes of those lines.
PatternCode CodeOf(const ShapesAround& shapes, Shape LineShapes::*classifier);

PatternCode ClassifyCell(const Board& board, Cell cell, Side side);

// Only fours and live fours.
PatternCode ClassifyFours(const Board& board, Cell cell, Side side);

// For black: without the threes and fours that could only grow into six in a row.
PatternCode ClassifyCellQuick(const Board& board, Cell cell, Side side);

// Whether the stone on the cell, placed or not, makes two fours in one line, as in X.XXX.X.
bool HasDoubleFourOnLines(const Board& board, Cell cell, Side side);

}  // namespace gomoku
