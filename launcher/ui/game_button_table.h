#pragma once

#include <QString>
#include <vector>

namespace launcher {

struct GameButton {
  QString caption;
  QString icon;         // A sprite.
  QString folder;       // From the current directory.
  QString commandLine;  // Empty when the game is not installed.
};

struct GameGroup {
  QString title;
  std::vector<GameButton> games;
};

// The games in the order of their buttons. Those from outside the suite are as the installation settings say.
std::vector<GameGroup> GameButtonTable();

}  // namespace launcher
