#pragma once

#include <initializer_list>
#include <ostream>
#include <string_view>
#include <vector>

#include "gomoku/rules/self_play.h"

namespace common {
inline void PrintTo(Cell cell, std::ostream* out) { *out << '(' << cell.column << ", " << cell.row << ')'; }
}  // namespace common

namespace gomoku {

inline constexpr Side kX = kComputer;
inline constexpr Side kO = kHuman;

// A position drawn in rows, away from the edges unless `corner` says otherwise. '*' marks empty cells of interest.
struct Diagram {
  Diagram(std::initializer_list<std::string_view> rows, Cell corner = {3, 3}) {
    for (int row = 0; const std::string_view line : rows) {
      for (int column = 0; const char symbol : line) {
        const Cell cell = corner + Cell{column++, row};
        if (symbol == 'X' || symbol == 'O') board.Place(cell, symbol == 'X' ? kX : kO);
        if (symbol == '*') marks.push_back(cell);
      }
      ++row;
    }
  }

  Cell Mark() const { return marks.at(0); }

  Board board;
  std::vector<Cell> marks;
};

// A game between two players after these moves.
inline WZ GameOf(const std::vector<Cell>& moves) {
  WZ game;
  game.phase = Phase::HumanToMove;
  for (const Cell move : moves) game.AddStone(move, SideToMove(game));
  game.ShareBoard();
  return game;
}

// Black's last move in each of these is a five, a double three or an overline. White only watches.
inline const std::vector<Cell> kBlackFive{{3, 7}, {0, 0}, {4, 7}, {0, 2}, {5, 7}, {0, 4}, {6, 7}, {0, 6}, {7, 7}};
inline const std::vector<Cell> kBlackDoubleThree{{7, 5}, {0, 0}, {7, 6}, {0, 2}, {5, 7},
                                                 {0, 4}, {6, 7}, {0, 6}, {7, 7}};
inline const std::vector<Cell> kBlackOverline{{3, 7}, {0, 0}, {4, 7}, {0, 2}, {5, 7}, {0, 4},
                                              {7, 7}, {0, 6}, {8, 7}, {0, 8}, {6, 7}};

}  // namespace gomoku
