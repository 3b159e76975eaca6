#pragma once

#include <QByteArray>
#include <QString>

namespace support {

// Sends what the mixer plays into a file in the current directory. Make it before the first sound of the process, or
// before starting the program that is to be heard.
class SoundRecorder {
 public:
  SoundRecorder();
  ~SoundRecorder();

  // How much has been recorded so far.
  double Seconds() const;

  // The loudest sample since `fromSecond`, from 0 to 1.
  double Peak(double fromSecond = 0) const;

  // How strongly one pitch sounds over the whole recording; only good for comparing pitches.
  double Strength(double hertz) const;

 private:
  QString m_path;
};

// A MIDI file of one organ note, 440 Hz for half a second.
QByteArray OneNoteMidi();

}  // namespace support
