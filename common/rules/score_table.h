#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The ten best scores of a game with their players' names, best first. As text it is a score line and a name line for
// each entry, in GBK.
class ScoreTable {
 public:
  static constexpr int kSize = 10;
  static constexpr int kLongestName = 60;  // In bytes.

  struct Entry {
    std::string score = "0";  // As the file has it; it counts as the number that it begins with.
    std::string name;

    bool operator==(const Entry&) const = default;
  };

  // Takes what can be used of any text; the entries that it lacks are empty.
  static ScoreTable Parse(std::string_view text);
  std::string Text() const;

  const std::array<Entry, kSize>& Entries() const { return m_entries; }

  // The place, from 0, that `score` earns. It goes above an equal score.
  std::optional<int> RankOf(int score) const;

  // Enters the score at its place, if it earns one; the last entry drops out.
  void Insert(int score, std::string_view name);

 private:
  std::array<Entry, kSize> m_entries;
};

}  // namespace common
