#pragma once

#include <QStringList>
#include <array>
#include <optional>

#include "common/rules/score_table.h"

namespace common {

enum class ScoreTableMode { SingleList, PerLevel };

// For the levels 1 to 3.
inline constexpr std::array kLevelNames{"初级", "中级", "高级"};

// Where a game keeps its high scores in the current directory: one file, or one for each of the levels 1 to 3.
class ScoreFile {
 public:
  static ScoreFile SingleList(const QString& name) { return ScoreFile({name}); }
  static ScoreFile PerLevel() { return ScoreFile({"score.1", "score.2", "score.3"}); }

  ScoreTableMode Mode() const { return m_names.size() == 1 ? ScoreTableMode::SingleList : ScoreTableMode::PerLevel; }

  // Nothing when the file is missing. A single list ignores `level`.
  std::optional<ScoreTable> Load(int level) const;
  [[nodiscard]] bool Save(int level, const ScoreTable& table) const;

  // Empties every table. This is the only way in which a missing file comes back.
  [[nodiscard]] bool Clear() const;

 private:
  explicit ScoreFile(QStringList names) : m_names(std::move(names)) {}

  QString NameFor(int level) const;

  QStringList m_names;
};

}  // namespace common
