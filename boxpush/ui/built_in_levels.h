#pragma once

#include <string>

namespace boxpush {

// The text of the levels that are built into the program. tools/box_levels makes it.
std::string LevelText();

}  // namespace boxpush
