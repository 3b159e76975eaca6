#pragma once

#include <string_view>
#include <vector>

#include "swapmatch/rules/gem_game.h"

namespace swapmatch {

// An 8 x 8 grid from a drawing of its top rows. '6' to '9' are gems; elsewhere lies a pattern of the gems 1 to 5 in
// which no swap makes a line.
inline GemGrid Drawn(const std::vector<std::string_view>& rows) {
  GemGrid grid(8);
  for (const Cell cell : grid.Cells()) {
    grid.Put(cell, (cell.column + 2 * cell.row) % 5 + 1);
    if (cell.row >= std::ssize(rows) || cell.column >= std::ssize(rows[cell.row])) continue;
    if (const char digit = rows[cell.row][cell.column]; digit != '.') grid.Put(cell, digit - '0');
  }
  return grid;
}

// Runs the animations to their end, and returns what happened on the way.
inline std::vector<GemGame::Event> Settle(GemGame& game) {
  std::vector<GemGame::Event> events;
  while (game.Board().IsAnimating()) events.push_back(game.TickAnimation());
  std::erase(events, GemGame::Event::None);
  return events;
}

inline void Drag(GemGame& game, Swap swap) {
  game.Press(swap.first);
  game.Release(swap.second);
}

// Plays until the level's last removal has begun, on boards that cannot get stuck.
inline void PlayToLastRemoval(GemGame& game) {
  while (game.Board().Matches() < kMatchesPerLevel) {
    game.Board().StartDropIn(Drawn({"666"}));
    while (game.TickAnimation() != GemGame::Event::MatchRemoved) continue;
  }
}

}  // namespace swapmatch
