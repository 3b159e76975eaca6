#pragma once

namespace boxpush {

// The time spent on a level. It runs from the first step until the level is solved, and begins again after an hour.
class LevelClock {
 public:
  // Call it once a second.
  void Tick(int stepCount) {
    if (stepCount > 0) m_elapsed = (m_elapsed + 1) % (60 * 60);
  }

  int Minutes() const { return m_elapsed / 60; }
  int Seconds() const { return m_elapsed % 60; }

 private:
  int m_elapsed = 0;
};

}  // namespace boxpush
