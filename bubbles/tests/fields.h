#pragma once

#include <string_view>
#include <vector>

#include "bubbles/rules/bubble_game.h"

namespace bubbles {

// A grid from a drawing of its top rows: '1' to '5' are bubbles. Remember that every second row lies half a bubble
// further right. 'X' is a bubble of `colour`, and 'o' one of another colour.
inline BubbleGrid Drawn(const std::vector<std::string_view>& rows, int colour = 1) {
  BubbleGrid grid;
  for (const Cell cell : AllCells()) {
    if (cell.row >= std::ssize(rows) || cell.column >= std::ssize(rows[cell.row])) continue;
    const char letter = rows[cell.row][cell.column];
    if (letter == 'X') grid.Put(cell, colour);
    if (letter == 'o') grid.Put(cell, colour % kColourCount + 1);
    if (letter >= '1' && letter <= '5') grid.Put(cell, letter - '0');
  }
  return grid;
}

// 'X' stands for the colour in the launcher. A shot straight up arrives below column 5 of the top row.
inline void Lay(BubbleGame& game, const std::vector<std::string_view>& rows) {
  game.Field().Grid() = Drawn(rows, game.Field().CurrentColour());
}

// Shoots, and returns what came of it.
inline BubbleGame::Event ShootAndLand(BubbleGame& game) {
  BubbleGame::Event event = game.Shoot();
  while (game.Field().IsFlying()) event = game.TickFlight();
  return event;
}

}  // namespace bubbles
