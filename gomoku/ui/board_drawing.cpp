#include "gomoku/ui/board_drawing.h"

#include <QPainter>
#include <string_view>

namespace gomoku {
namespace {

constexpr std::array<Cell, 5> kStarPoints{{{7, 7}, {3, 3}, {11, 11}, {3, 11}, {11, 3}}};

// As on a calculator: a to f go round from the top, g is the middle, and i is an upright through the centre.
constexpr std::array<std::string_view, 10> kDigitSegments{"abcdef", "i",      "abged", "abcdg",   "fgbc",
                                                          "afgcd",  "afgcde", "abc",   "abcdefg", "abcdfg"};

// A horizontal or vertical line with both its ends. Unlike a pen's, its pixels are the same at any screen density.
void Stroke(QPainter& painter, QPoint from, QPoint to, const QColor& colour) {
  painter.fillRect(QRect::span(from, to), colour);
}

void DrawDigit(QPainter& painter, QPoint centre, int cellSize, qint64 digit, const QColor& colour) {
  if (digit < 0 || digit > 9) return;
  const int x = cellSize / 12;
  const int y = cellSize / 6;
  const std::array<QPoint, 7> corners{{{-x, -y}, {x, -y}, {x, 0}, {x, y}, {-x, y}, {-x, 0}, {-x, -y}}};
  for (const char segment : kDigitSegments[digit]) {
    const QLine line = segment == 'g'   ? QLine(-x, 0, x, 0)
                       : segment == 'i' ? QLine(0, -y, 0, y)
                                        : QLine(corners[segment - 'a'], corners[segment - 'a' + 1]);
    Stroke(painter, centre + line.p1(), centre + line.p2(), colour);
  }
}

void DrawNumber(QPainter& painter, QPoint centre, int cellSize, qint64 number, const QColor& colour) {
  const auto draw = [&](int offset, qint64 digit) {
    DrawDigit(painter, centre + QPoint(offset, 0), cellSize, digit, colour);
  };
  if (number < 10) {
    draw(0, number);
  } else if (number < 100) {
    draw(-cellSize / 6, number / 10);
    draw(cellSize / 6, number % 10);
  } else {
    draw(-cellSize / 4, number / 100);
    draw(0, number / 10 % 10);
    draw(cellSize / 4, number % 10);
  }
}

void DrawDisc(QPainter& painter, QPoint centre, int radius, const QColor& rim, const QColor& fill) {
  painter.setPen(rim);
  painter.setBrush(fill);
  painter.drawEllipse(centre, radius, radius);
}

void DrawStoneVector(QPainter& painter, const BoardGrid& grid, Cell cell, bool black) {
  const int radius = 7 * grid.cellSize / 16;
  DrawDisc(painter, grid.GridPoint(cell), radius, black ? Qt::black : Qt::yellow, black ? Qt::black : Qt::white);
}

}  // namespace

void DrawGrid(QPainter& painter, const BoardGrid& grid, const QColor& colour) {
  for (int line = 0; line < kBoardSize; ++line) {
    Stroke(painter, grid.GridPoint({line, 0}), grid.GridPoint({line, kBoardSize - 1}), colour);
    Stroke(painter, grid.GridPoint({0, line}), grid.GridPoint({kBoardSize - 1, line}), colour);
  }
}

void DrawMoveNumber(QPainter& painter, const BoardGrid& grid, const WZ& game, const GomokuSettings& settings,
                    Cell cell) {
  const qint64 move = game.moveNumbers[cell];
  if (move < settings.numberFrom) return;
  DrawNumber(painter, grid.GridPoint(cell), grid.cellSize, move + settings.numberBase - settings.numberFrom,
             game.IsBlack(cell) ? Qt::white : Qt::black);
}

void DrawCellMark(QPainter& painter, const BoardGrid& grid, Cell cell, const QColor& colour) {
  const QPoint centre = grid.GridPoint(cell);
  const int half = grid.cellSize / 2;
  for (const int x : {-1, 1}) {
    for (const int y : {-1, 1}) {
      const QPoint corner = centre + QPoint(x, y) * half;
      Stroke(painter, corner, centre + QPoint(x * (half - 1), y), colour);
      Stroke(painter, corner, centre + QPoint(x, y * (half - 1)), colour);
    }
  }
}

void DrawBoardVector(QPainter& painter, const BoardGrid& grid, const WZ& game, const GomokuSettings& settings) {
  painter.fillRect(QRect(grid.topLeft, QSize(grid.Side(), grid.Side())), Qt::blue);
  DrawGrid(painter, grid, Qt::yellow);
  for (const Cell star : kStarPoints) {
    if (game.board.IsEmpty(star)) DrawDisc(painter, grid.GridPoint(star), grid.cellSize / 8, Qt::yellow, Qt::yellow);
  }
  for (const Cell cell : kAllCells) {
    if (game.board.IsEmpty(cell)) continue;
    DrawStoneVector(painter, grid, cell, game.IsBlack(cell));
    DrawMoveNumber(painter, grid, game, settings, cell);
  }
}

}  // namespace gomoku
