#pragma once

#include <QColor>

#include "gomoku/rules/settings.h"
#include "gomoku/rules/wz.h"
#include "gomoku/ui/board_grid.h"

class QPainter;

// The parts of a board that are drawn with plain lines, for the screen and for exported pictures.
namespace gomoku {

void DrawGrid(QPainter& painter, const BoardGrid& grid, const QColor& colour);

// The number of the stone on the cell, if the settings give it one.
void DrawMoveNumber(QPainter& painter, const BoardGrid& grid, const WZ& game, const GomokuSettings& settings,
                    Cell cell);

// A square frame around the cell, open where the grid lines cross it.
void DrawCellMark(QPainter& painter, const BoardGrid& grid, Cell cell, const QColor& colour);

// The whole position in pure blue, yellow, black and white.
void DrawBoardVector(QPainter& painter, const BoardGrid& grid, const WZ& game, const GomokuSettings& settings);

}  // namespace gomoku
