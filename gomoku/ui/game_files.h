#pragma once

#include <optional>
#include <string>

#include "gomoku/rules/wz.h"

class QWidget;

namespace gomoku {

// Both ask for a file, and report what goes wrong.
void SaveGame(QWidget* parent, const WZ& game);
std::optional<WZ> LoadGame(QWidget* parent);

// The opening's book in the current directory; empty if it cannot be read.
std::string ReadBook(int opening);

}  // namespace gomoku
