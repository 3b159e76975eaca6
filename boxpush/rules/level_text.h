#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace boxpush {

// A level's rows of symbols from the top, all of the same length.
using LevelRows = std::vector<std::string>;

// The levels of a text by their numbers. A level is a line "M<number>", the line after it, which gives the width, and
// all further lines that begin with '+' or '-'. Of two levels with one number the first counts.
std::map<int, LevelRows> ParseLevelText(std::string_view text);

}  // namespace boxpush
