#pragma once

#include <QTimer>
#include <functional>
#include <optional>

#include "gomoku/rules/wz.h"

namespace gomoku {

// Makes the last stone flash while the human is to move. It stops by itself when the game moves on.
class LastMoveBlinker {
 public:
  // `changed` is told which cell has to be drawn again.
  LastMoveBlinker(const WZ& game, std::function<void(Cell)> changed);

  void Start();

  // The stone that is lit at this moment.
  std::optional<Cell> Lit() const;

 private:
  bool IsStillDue() const;
  void OnTick();

  const WZ& m_game;
  std::function<void(Cell)> m_changed;
  QTimer m_timer;
  Cell m_cell;
  int m_number = 0;
  bool m_lit = false;
};

}  // namespace gomoku
