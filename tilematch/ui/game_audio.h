#pragma once

#include <chrono>

#include "common/rules/random.h"
#include "common/ui/background_music.h"
#include "platform/slot_file.h"

namespace tilematch {

enum class Effect {
  Select,
  Pair,
  NoPath,
  Mismatch,
  SmallPrize,
  Penalty,
  LargePrize,
  SpecialPrize,
  AllCleared,
  StageCleared,
  Hint,
  Defeat,
  Reshuffle,
};

// The game's effects and music, with the two switches that the file vobtr.cfg keeps for them.
class GameAudio {
 public:
  // `random` picks the pieces of music.
  explicit GameAudio(const common::Random& random);

  // Returns how long the effect will be heard, which may be not at all.
  std::chrono::milliseconds Play(Effect effect) const;

  bool IsSoundOn() const { return m_bSound; }
  bool IsMusicOn() const { return m_music.IsOn(); }
  void SetSoundOn(bool on);
  void SetMusicOn(bool on);

 private:
  platform::SlotFile m_config{"vobtr.cfg"};
  common::Random m_random;
  common::BackgroundMusic m_music;
  bool m_bSound;
};

}  // namespace tilematch
