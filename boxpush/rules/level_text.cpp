#include "boxpush/rules/level_text.h"

#include <algorithm>

#include "common/rules/text_lines.h"

namespace boxpush {
namespace {

// Far more than any board holds. It keeps one endless line from being multiplied by the rows that follow it.
constexpr std::size_t kLongestRow = 100;

std::string_view TakeRow(std::string_view& text) {
  const std::string_view line = common::TakeLine(text);
  return line.substr(0, std::min(line.find('\r'), kLongestRow));
}

LevelRows ReadRows(std::string_view text) {
  LevelRows rows{std::string(TakeRow(text))};
  const std::size_t width = rows.front().size();
  while (text.starts_with('+') || text.starts_with('-')) rows.emplace_back(TakeRow(text)).resize(width, '-');
  return rows;
}

}  // namespace

std::map<int, LevelRows> ParseLevelText(std::string_view text) {
  std::map<int, LevelRows> levels;
  while (!text.empty()) {
    const std::string_view line = common::TakeLine(text);
    const std::size_t marker = line.find('M');
    if (marker == std::string_view::npos) continue;
    const int number = common::LeadingNumber(line.substr(marker + 1));
    if (!levels.contains(number)) levels[number] = ReadRows(text);
  }
  return levels;
}

}  // namespace boxpush
