#pragma once

#include <QTimer>
#include <functional>

namespace common {

// A game's music: while it is on, one piece follows another. It starts once the game's window is on the screen.
class BackgroundMusic : public QObject {
 public:
  // Repeats one MIDI file.
  explicit BackgroundMusic(const QString& path);

  // Asks `nextPiece` for a file before every piece.
  explicit BackgroundMusic(std::function<QString()> nextPiece);

  ~BackgroundMusic() override;

  // What the player chose. It holds even where nothing can be heard.
  bool IsOn() const { return m_on; }
  void SetOn(bool on);

 private:
  void PlayMidiFile();

  std::function<QString()> m_nextPiece;
  QTimer m_pause;
  bool m_on = false;
};

}  // namespace common
