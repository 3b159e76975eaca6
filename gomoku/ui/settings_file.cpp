#include "gomoku/ui/settings_file.h"

#include <algorithm>

namespace gomoku {
namespace {

// With more, as a damaged file may ask for, a single move could freeze the window for minutes.
constexpr std::uint32_t kLargestNodeBudget = 5'000'000;

}  // namespace

std::optional<GomokuSettings> SettingsFile::Load() const {
  if (ReadSetting(Slot::Level) == 0) return std::nullopt;
  return GomokuSettings{
      .nodeBudget = std::min(static_cast<std::uint32_t>(ReadSetting(Slot::NodeBudget)), kLargestNodeBudget),
      .currentLevel = static_cast<Level>(ReadSetting(Slot::Level)),
      .openingChoice = ReadSetting(Slot::Opening),
      .numberFrom = ReadSetting(Slot::NumberFrom),
      .numberBase = ReadSetting(Slot::NumberBase),
      .computerColour = static_cast<ComputerColour>(ReadSetting(Slot::ComputerColour)),
      .musicOn = ReadSetting(Slot::Music) == 1,
      .renjuTwoPlayer = ReadSetting(Slot::RenjuTwoPlayer) == 1,
      .renjuNetwork = ReadSetting(Slot::RenjuNetwork) == 1,
  };
}

}  // namespace gomoku
