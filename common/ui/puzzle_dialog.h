#pragma once

#include <QDialog>
#include <array>
#include <chrono>
#include <cstddef>
#include <functional>

#include "common/ui/score_file.h"
#include "platform/about_box.h"
#include "platform/system_menu.h"

class QPushButton;

namespace common {

// The effect that a game plays for one of its events: a WAVE file in the current folder.
template <typename Event>
struct EventSound {
  Event event;
  const char* file;
};

// The main window of a game that is one picture with a few buttons on it and keeps a single list of high scores. The
// game paints every pixel of it.
class PuzzleDialog : public QDialog {
 protected:
  enum class MissingSound { Silent, Beeps };  // What an effect whose file is missing sounds like.

  struct Description {
    QString title;
    QSize size;
    QString scoreFile;
    QString aboutItem;  // In the system menu.
    platform::AboutText about;
    platform::SystemMenu::RightClick rightClick = platform::SystemMenu::RightClick::OpensMenu;
    MissingSound missingSound = MissingSound::Silent;
  };

  explicit PuzzleDialog(const Description& description);

  // `face` names a sprite.
  QPushButton* AddBitmapButton(const QString& face, const QString& toolTip, QPoint place,
                               std::function<void()> onClick);

  // For as long as the window lives, also behind its message boxes.
  void TickEvery(std::chrono::milliseconds interval, std::function<void()> onTick);

  // Whether the player wants to give up the running game for a new one.
  bool ConfirmRestart();

  // Says that the game is over, and then offers the score its place in the table.
  void AnnounceGameOver(const QString& text, const QString& caption, int score);

  void OnHighScores();

  // Plays what the game's table gives for the event.
  template <typename Event, std::size_t count>
  void PlaySoundOf(Event event, const std::array<EventSound<Event>, count>& sounds) const {
    for (const EventSound<Event>& sound : sounds) {
      if (sound.event == event) PlayEffect(sound.file);
    }
  }

 private:
  void PlayEffect(const char* file) const;

  ScoreFile m_scores;
  MissingSound m_missingSound;
};

}  // namespace common
