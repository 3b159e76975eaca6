#include "common/ui/score_file.h"

#include "platform/text_file.h"

namespace common {

std::optional<ScoreTable> ScoreFile::Load(int level) const {
  const std::optional<std::string> text = platform::ReadTextFile(NameFor(level));
  if (!text) return std::nullopt;
  return ScoreTable::Parse(*text);
}

bool ScoreFile::Save(int level, const ScoreTable& table) const {
  return platform::WriteTextFile(NameFor(level), table.Text());
}

bool ScoreFile::Clear() const {
  bool cleared = true;
  for (int level = 1; level <= m_names.size(); ++level) cleared &= Save(level, ScoreTable());
  return cleared;
}

QString ScoreFile::NameFor(int level) const {
  return m_names.value(Mode() == ScoreTableMode::SingleList ? 0 : level - 1);
}

}  // namespace common
