#pragma once

#include <optional>

#include "gomoku/rules/settings.h"
#include "platform/slot_file.h"

namespace gomoku {

// hix.cfg in the current directory. A change that cannot be written lasts until the program ends.
class SettingsFile {
 public:
  enum class Slot {
    NodeBudget,
    Level,
    Opening,
    NumberFrom,
    ComputerColour,
    NumberBase,
    Music,
    RenjuTwoPlayer,
    RenjuNetwork,
  };

  // Nothing if the file is missing or names no level.
  std::optional<GomokuSettings> Load() const;

  template <typename Value>
  void WriteSetting(Slot slot, Value value) const {
    m_file.Write(static_cast<int>(slot), {static_cast<std::int32_t>(value)});
  }

 private:
  std::int32_t ReadSetting(Slot slot) const { return m_file.Read(static_cast<int>(slot)).value_or(0); }

  platform::SlotFile m_file{"hix.cfg"};
};

}  // namespace gomoku
