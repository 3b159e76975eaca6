#pragma once

#include "bubbles/rules/honeycomb.h"

namespace bubbles {

inline constexpr Point kLauncherPivot{258, 523};

// A bubble on its way from the launcher.
struct Flight {
  double x = 0;
  double y = 0;
  double dx = 0;
  double dy = 0;

  // At the launcher's tip. `angle` is in degrees from straight up, negative to the left.
  static Flight FromLauncher(int angle);

  // Moves on, and turns round at a side wall.
  void Step();

  // The bubble may be up to a step inside a wall, but is never shown there.
  Point DrawnPosition() const;
};

}  // namespace bubbles
