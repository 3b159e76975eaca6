#pragma once

#include "fivepath/rules/game_node.h"

// The computer player. Each level looks a few steps ahead, judges by captures alone, and returns a move number. The
// computer must be to move at `root` and have a step. Afterwards the tree reaches two steps below the root.
namespace fivepath {

int ChooseMoveEasy(GameNode& root);
int ChooseMoveMedium(GameNode& root);

// `oddSecond` is the level's only element of chance: it lets later steps win ties that nothing else decides.
int ChooseMoveHard(GameNode& root, bool oddSecond);

}  // namespace fivepath
