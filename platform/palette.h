#pragma once

#include <QColor>

// The suite's colours: mist over a river.
namespace platform {

inline constexpr QColor kInk{0x1F, 0x2F, 0x45};
inline constexpr QColor kFadedInk{0x9A, 0x9A, 0x94};
inline constexpr QColor kRiverBlue{0x24, 0x5C, 0x94};
inline constexpr QColor kJade{0x2F, 0x85, 0x70};
inline constexpr QColor kCinnabar{0xC4, 0x3F, 0x2E};
inline constexpr QColor kPaper{0xF3, 0xED, 0xDF};
inline constexpr QColor kLightPaper{0xFF, 0xFD, 0xF7};

}  // namespace platform
