#include "tilematch/ui/game_audio.h"

#include <array>

#include "platform/audio.h"

namespace tilematch {
namespace {

// The slots of vobtr.cfg.
enum VobtrConfig { kSoundSlot, kMusicSlot };

constexpr int kFirstPiece = 101;
constexpr int kPieceCount = 17;

// In the order of Effect.
constexpr std::array kEffectNames{"select",  "pair",        "no_path",       "mismatch",    "small_prize",
                                  "penalty", "large_prize", "special_prize", "all_cleared", "stage_cleared",
                                  "hint",    "defeat",      "reshuffle"};

}  // namespace

GameAudio::GameAudio(const common::Random& random)
    : m_random(random),
      m_music([this] { return QString("midi\\%1.mid").arg(kFirstPiece + m_random.Below(kPieceCount)); }),
      m_bSound(m_config.Read(kSoundSlot).value_or(1) != 0) {
  m_music.SetOn(m_config.Read(kMusicSlot).value_or(0) != 0);
}

std::chrono::milliseconds GameAudio::Play(Effect effect) const {
  if (!m_bSound) return {};
  return platform::PlayWave(QString(":/tilematch/%1.wav").arg(kEffectNames.at(static_cast<std::size_t>(effect))));
}

void GameAudio::SetSoundOn(bool on) {
  m_bSound = on;
  m_config.Write(kSoundSlot, {on});
}

void GameAudio::SetMusicOn(bool on) {
  m_music.SetOn(on);
  m_config.Write(kMusicSlot, {on});
}

}  // namespace tilematch
