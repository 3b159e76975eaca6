#pragma once

#include <QString>
#include <chrono>
#include <functional>

class QObject;

// Sound effects and MIDI music. Without a sound device or a sound font, or with a damaged file, there is silence.
namespace platform {

// Starts a WAVE file or resource, cutting the effect before it short, and returns how long it will sound. An effect
// asked for before the first window shows waits for it.
std::chrono::milliseconds PlayWave(const QString& path);

// Like PlayWave, but a file that is missing sounds the desktop's beep in its place.
std::chrono::milliseconds PlayWaveOrBeep(const QString& path);

// Starts a MIDI file in place of the one that is playing; false if it cannot be played. `finished` is called when the
// piece has played to its end, unless `owner` is gone by then.
bool PlayMidi(const QString& path, QObject* owner, std::function<void()> finished);

void StopMidi();

}  // namespace platform
