#include "tests/support/sound_recorder.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "platform/files.h"

namespace support {
namespace {

constexpr double kSampleRate = 44'100;
constexpr int kFrameSize = 4;  // Two channels of 16 bits.

std::vector<double> LeftChannel(const QString& path) {
  const QByteArray bytes = platform::ReadFile(path).value_or("");
  const auto* values = reinterpret_cast<const qint16*>(bytes.constData());
  std::vector<double> samples(bytes.size() / kFrameSize);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = values[2 * i] / 32768.0;
  return samples;
}

}  // namespace

SoundRecorder::SoundRecorder() : m_path(QFileInfo("recording.raw").absoluteFilePath()) {
  qputenv("SDL_AUDIODRIVER", "disk");
  qputenv("SDL_DISKAUDIOFILE", m_path.toUtf8());
}

SoundRecorder::~SoundRecorder() { qputenv("SDL_AUDIODRIVER", "none"); }

double SoundRecorder::Seconds() const {
  return static_cast<double>(QFileInfo(m_path).size()) / kFrameSize / kSampleRate;
}

double SoundRecorder::Peak(double fromSecond) const {
  const std::vector<double> samples = LeftChannel(m_path);
  double peak = 0;
  for (auto i = static_cast<std::size_t>(fromSecond * kSampleRate); i < samples.size(); ++i) {
    peak = std::max(peak, std::abs(samples[i]));
  }
  return peak;
}

double SoundRecorder::Strength(double hertz) const {
  std::complex<double> sum;
  double phase = 0;
  for (const double sample : LeftChannel(m_path)) {
    sum += sample * std::polar(1.0, phase);
    phase += 2 * std::numbers::pi * hertz / kSampleRate;
  }
  return std::abs(sum);
}

QByteArray OneNoteMidi() {
  return QByteArray::fromHex("4d546864 00000006 0000 0001 0060 4d54726b 0000000f 00c013 00904570 60804500 00ff2f00");
}

}  // namespace support
