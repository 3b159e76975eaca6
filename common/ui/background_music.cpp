#include "common/ui/background_music.h"

#include <chrono>

#include "platform/application.h"
#include "platform/audio.h"

namespace common {
namespace {

// A breath between two pieces. It also keeps a piece without any notes from restarting as fast as it can.
constexpr std::chrono::milliseconds kPause{500};

}  // namespace

BackgroundMusic::BackgroundMusic(const QString& path) : BackgroundMusic([path] { return path; }) {}

BackgroundMusic::BackgroundMusic(std::function<QString()> nextPiece) : m_nextPiece(std::move(nextPiece)) {
  m_pause.setSingleShot(true);
  m_pause.setInterval(kPause);
  connect(&m_pause, &QTimer::timeout, this, &BackgroundMusic::PlayMidiFile);
}

BackgroundMusic::~BackgroundMusic() { SetOn(false); }

void BackgroundMusic::SetOn(bool on) {
  if (on == m_on) return;
  m_on = on;
  if (on) {
    platform::AfterFirstWindow(this, [this] { PlayMidiFile(); });
  } else {
    m_pause.stop();
    platform::StopMidi();
  }
}

void BackgroundMusic::PlayMidiFile() {
  if (m_on) platform::PlayMidi(m_nextPiece(), this, [this] { m_pause.start(); });
}

}  // namespace common
