#include "bubbles/rules/flight.h"

#include <algorithm>
#include <cmath>

namespace bubbles {
namespace {

constexpr double kRadiansPerDegree = 0.01745329;
constexpr int kLauncherLength = 80;
constexpr int kStepLength = 20;

// The limits of a bubble's centre.
constexpr int kLeftWall = 34;
constexpr int kRightWall = 486;

}  // namespace

Flight Flight::FromLauncher(int angle) {
  const double right = std::sin(angle * kRadiansPerDegree);
  const double down = -std::cos(angle * kRadiansPerDegree);
  return {kLauncherPivot.x + kLauncherLength * right, kLauncherPivot.y + kLauncherLength * down, kStepLength * right,
          kStepLength * down};
}

void Flight::Step() {
  x += dx;
  y += dy;
  if (x < kLeftWall || x > kRightWall) dx = -dx;
}

Point Flight::DrawnPosition() const {
  return {std::clamp(static_cast<int>(x), kLeftWall, kRightWall), static_cast<int>(y)};
}

}  // namespace bubbles
