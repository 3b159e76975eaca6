#include "common/ui/high_score.h"

#include "common/ui/name_dialog.h"
#include "platform/gbk.h"
#include "platform/message_box.h"

namespace common {

void CheckHighScore(QWidget* parent, const ScoreFile& file, int score, int level) {
  std::optional<ScoreTable> table = file.Load(level);
  const std::optional<int> rank = table ? table->RankOf(score) : std::nullopt;
  if (!rank) return;

  CNameDlg dialog(parent, file.Mode(), *rank, score, level);
  if (dialog.exec() != QDialog::Accepted) return;

  table->Insert(score, platform::ToGbk(dialog.Name()));
  if (!file.Save(level, *table)) {
    platform::ShowMessage(parent, "无法写入排行榜文件,本次得分未能保存。", "错误", platform::MessageIcon::Warning);
  }
}

}  // namespace common
