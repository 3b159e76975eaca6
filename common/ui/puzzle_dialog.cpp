#include "common/ui/puzzle_dialog.h"

#include <QTimer>
#include <utility>

#include "common/ui/high_score.h"
#include "common/ui/score_dialog.h"
#include "platform/audio.h"
#include "platform/bitmap_button.h"
#include "platform/message_box.h"
#include "platform/sprite.h"
#include "platform/window.h"

namespace common {

PuzzleDialog::PuzzleDialog(const Description& description)
    : m_scores(ScoreFile::SingleList(description.scoreFile)), m_missingSound(description.missingSound) {
  setWindowTitle(description.title);
  setAttribute(Qt::WA_OpaquePaintEvent);
  platform::SetUpFixedWindow(this, description.size);

  auto* menu = new platform::SystemMenu(this, description.rightClick);
  menu->AddAboutItem(description.aboutItem, [this, about = description.about] { platform::ShowAboutBox(this, about); });
}

QPushButton* PuzzleDialog::AddBitmapButton(const QString& face, const QString& toolTip, QPoint place,
                                           std::function<void()> onClick) {
  auto* button = new platform::BitmapButton(platform::LoadSprite(face), toolTip, this);
  button->move(place);
  connect(button, &QPushButton::clicked, this, std::move(onClick));
  return button;
}

void PuzzleDialog::TickEvery(std::chrono::milliseconds interval, std::function<void()> onTick) {
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, std::move(onTick));
  timer->start(interval);
}

bool PuzzleDialog::ConfirmRestart() { return platform::AskYesNo(this, "结束现在的游戏重新开始吗?", "开始游戏"); }

void PuzzleDialog::AnnounceGameOver(const QString& text, const QString& caption, int score) {
  platform::ShowMessage(this, text, caption);
  CheckHighScore(this, m_scores, score);
}

void PuzzleDialog::OnHighScores() { CScoreDlg(this, m_scores).exec(); }

void PuzzleDialog::PlayEffect(const char* file) const {
  if (m_missingSound == MissingSound::Beeps) {
    platform::PlayWaveOrBeep(file);
  } else {
    platform::PlayWave(file);
  }
}

}  // namespace common
