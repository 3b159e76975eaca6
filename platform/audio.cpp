#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <map>
#include <memory>
#include <utility>

#include "platform/application.h"
#include "platform/files.h"
#include "platform/installation.h"
#include "platform/paths.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int kSampleRate = 44'100;
constexpr int kChannels = 2;
constexpr int kBytesPerSecond = kSampleRate * kChannels * 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannel = 0;
constexpr int kMusicVolume = MIX_MAX_VOLUME / 2;  // Leaves room for an effect on top.

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

SDL_RWops* StreamOver(const QByteArray& bytes) {
  return SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
}

// The sound device, opened on first use and closed with the application.
class Mixer : public QObject {
 public:
  static Mixer& Instance() {
    if (!s_instance) s_instance = new Mixer;
    return *s_instance;
  }

  static bool Exists() { return s_instance != nullptr; }

  ~Mixer() override {
    StopMusic();
    if (m_open) Mix_HaltChannel(kEffectChannel);
    m_effects.clear();
    if (m_open) Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    s_instance = nullptr;
  }

  std::chrono::milliseconds PlayEffect(const QString& path) {
    Mix_Chunk* effect = m_open ? Effect(path) : nullptr;
    if (!effect || Mix_PlayChannel(kEffectChannel, effect, 0) < 0) return 0ms;
    return 1000ms * effect->alen / kBytesPerSecond;
  }

  bool PlayMusic(const QByteArray& midi, QObject* owner, std::function<void()> finished) {
    const QByteArray soundFont = QFile::encodeName(InstallationSetting("SOUND_FONT"));
    if (!m_open || !QFile::exists(soundFont)) return false;
    Mix_SetSoundFonts(soundFont.constData());
    m_music.reset(Mix_LoadMUSType_RW(StreamOver(midi), MUS_MID, SDL_TRUE));
    if (!m_music) return false;

    m_owner = owner;
    m_finished = std::move(finished);
    // The hook runs on the mixer's own thread.
    Mix_HookMusicFinished([] { QMetaObject::invokeMethod(s_instance, &Mixer::OnMusicEnd, Qt::QueuedConnection); });
    // Both speakers carry the music: one mixer serves the effects too, so one side could not be muted for the music
    // alone, and a tune in one ear only sounds like a broken speaker.
    Mix_VolumeMusic(kMusicVolume);
    return Mix_PlayMusic(m_music.get(), 0) == 0;
  }

  void StopMusic() {
    if (!m_music) return;
    Mix_HookMusicFinished(nullptr);
    Mix_HaltMusic();
    m_music.reset();
  }

 private:
  Mixer() : QObject(QCoreApplication::instance()) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_open = SDL_Init(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferSamples, nullptr, 0) == 0;
  }

  Mix_Chunk* Effect(const QString& path) {
    Chunk& effect = m_effects[path];
    if (effect) return effect.get();
    if (const auto bytes = ReadFile(path); bytes && bytes->startsWith("RIFF")) {
      effect.reset(Mix_LoadWAV_RW(StreamOver(*bytes), SDL_TRUE));
    }
    return effect.get();
  }

  void OnMusicEnd() {
    // The piece may have been stopped or replaced while the news was on its way.
    if (!m_music || Mix_PlayingMusic()) return;
    StopMusic();
    const auto finished = std::exchange(m_finished, {});
    if (m_owner && finished) finished();
  }

  static inline Mixer* s_instance = nullptr;

  bool m_open = false;
  std::map<QString, Chunk> m_effects;
  Music m_music;
  QPointer<QObject> m_owner;
  std::function<void()> m_finished;
};

}  // namespace

std::chrono::milliseconds PlayWave(const QString& path) {
  const auto length = std::make_shared<std::chrono::milliseconds>();
  AfterFirstWindow(qApp, [length, file = ResolvePath(path)] { *length = Mixer::Instance().PlayEffect(file); });
  return *length;
}

bool PlayMidi(const QString& path, QObject* owner, std::function<void()> finished) {
  StopMidi();
  const auto midi = ReadFile(path);
  return midi && midi->startsWith("MThd") && Mixer::Instance().PlayMusic(*midi, owner, std::move(finished));
}

void StopMidi() {
  if (Mixer::Exists()) Mixer::Instance().StopMusic();
}

}  // namespace platform
