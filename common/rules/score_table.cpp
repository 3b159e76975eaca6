#include "common/rules/score_table.h"

#include <algorithm>

#include "common/rules/text_lines.h"

namespace common {
namespace {

// Readers of the file take 80 bytes at a time, the line end and a terminator among them.
constexpr std::size_t kLongestLine = 78;

// The part of `text` that is safe to write as one line.
std::string SoundLine(std::string_view text, std::size_t maxBytes) {
  const auto isControl = [](unsigned char byte) { return byte < ' ' && byte != '\t'; };
  const std::string_view printable(text.begin(), std::ranges::find_if(text, isControl));
  return std::string(CutGbk(printable, maxBytes));
}

bool BeginsWithNumber(std::string_view line) { return LeadingNumber(line) != 0 || line.starts_with('0'); }

}  // namespace

ScoreTable ScoreTable::Parse(std::string_view text) {
  ScoreTable table;
  for (Entry& entry : table.m_entries) {
    if (std::string score = SoundLine(TakeLine(text), kLongestLine); BeginsWithNumber(score)) entry.score = score;
    entry.name = SoundLine(TakeLine(text), kLongestLine);
  }
  return table;
}

std::string ScoreTable::Text() const {
  std::string text;
  for (const Entry& entry : m_entries) text += entry.score + '\n' + entry.name + '\n';
  return text;
}

std::optional<int> ScoreTable::RankOf(int score) const {
  for (int rank = 0; rank < kSize; ++rank) {
    if (score >= LeadingNumber(m_entries[rank].score)) return rank;
  }
  return std::nullopt;
}

void ScoreTable::Insert(int score, std::string_view name) {
  const std::optional<int> rank = RankOf(score);
  if (!rank) return;
  std::shift_right(m_entries.begin() + *rank, m_entries.end(), 1);
  m_entries[*rank] = {std::to_string(score), SoundLine(name, kLongestName)};
}

}  // namespace common
