// Makes the levels of the box-pushing game. From the top of the project:
//
//   seq 125 | xargs -P 4 -n 1 box_levels design > drafts
//   box_levels publish boxpush/assets/levels.txt boxpush/tests/solutions.txt < drafts
//
// Designing all levels takes about half an hour of one core. A draft is one line: the level's rows, each followed by
// '|'.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <tuple>

#include "tools/box_levels/course.h"
#include "tools/box_levels/solver.h"

namespace box_levels {
namespace {

constexpr std::string_view kHeader =
    "Don't change the file !!!\r\n"
    "But you can add some map at the end of [custom maps] section.\r\n"
    "And you must restart the tarkel program!\r\n"
    "\r\n"
    "ps:Never use the same number to sign your map.\r\n"
    "\t+ : wall\r\n"
    "\t- : outside\r\n"
    "\t  : null\t/SPACE/\r\n"
    "\t. : destination\r\n"
    "\t# : box\r\n"
    "\t^ : man\r\n"
    "\t@ : box at destination\r\n"
    "\t$ : man at destination\r\n"
    "\r\n"
    "[maxmapsize]\r\n"
    "x = 20\r\n"
    "y = 16\r\n"
    "\r\n"
    "[maps]\r\n";
constexpr std::string_view kFooter = "\r\n\r\n\r\n[END";

struct Level {
  std::vector<std::string> rows;
  Solution solution;
};

int PrintDraft(int number) {
  if (number < 1 || number > kLastLevel) return EXIT_FAILURE;
  std::string draft;
  for (const std::string& row : MakeLevel(number).Rows()) draft += row + '|';
  std::cout << draft << '\n';
  return EXIT_SUCCESS;
}

// The game's first level, then the others from the easiest to the hardest. Nothing if one cannot be solved.
std::optional<std::vector<Level>> ReadDrafts(std::istream& drafts) {
  std::vector<Level> levels;
  for (std::string draft; std::getline(drafts, draft);) {
    std::vector<std::string> rows;
    std::istringstream parts(draft);
    for (std::string row; std::getline(parts, row, '|');) rows.push_back(row);
    const auto solution = Solve(Puzzle::FromRows(rows));
    if (!solution) return std::nullopt;
    levels.push_back({rows, *solution});
  }
  std::ranges::sort(levels, {}, [first = MakeLevel(1).Rows()](const Level& level) {
    return std::tuple(level.rows != first, level.solution.effort.Difficulty(), level.solution.effort.pushes,
                      level.rows);
  });
  return levels;
}

int Publish(const std::string& levelsPath, const std::string& solutionsPath) {
  const auto levels = ReadDrafts(std::cin);
  if (!levels || levels->size() != kLastLevel) {
    std::cerr << "box_levels: expected " << kLastLevel << " drafts that can be solved\n";
    return EXIT_FAILURE;
  }

  std::ofstream text(levelsPath, std::ios::binary);
  std::ofstream solutions(solutionsPath);
  text << kHeader;
  for (int number = 1; const Level& level : *levels) {
    text << 'M' << number << "\r\n";
    for (const std::string& row : level.rows) text << row << "\r\n";
    solutions << number++ << ' ' << level.solution.moves << '\n';
  }
  text << kFooter;
  if (text.flush() && solutions.flush()) return EXIT_SUCCESS;
  std::cerr << "box_levels: cannot write the files\n";
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace box_levels

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 2 && arguments[0] == "design") return box_levels::PrintDraft(std::atoi(argv[2]));
  if (arguments.size() == 3 && arguments[0] == "publish") return box_levels::Publish(arguments[1], arguments[2]);
  std::cerr << "usage: box_levels design NUMBER\n       box_levels publish LEVELS SOLUTIONS < DRAFTS\n";
  return EXIT_FAILURE;
}
