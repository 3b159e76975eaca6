#pragma once

#include "common/ui/score_file.h"

class QWidget;

namespace common {

// Call once when a game is over: if the score earns a place, asks for the player's name and records it.
void CheckHighScore(QWidget* parent, const ScoreFile& file, int score, int level = 1);

}  // namespace common
