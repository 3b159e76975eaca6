#pragma once

#include <optional>

#include "platform/slot_file.h"

namespace xiangqi {

struct ChessSettings {
  std::optional<int> level;  // An index into kLevels.
  bool computerRed = false;
  bool music = true;
};

// chess.cfg in the current directory. What it lacks keeps its default, and a missing file is not created.
class ChessConfigFile {
 public:
  ChessSettings Read() const;
  void Write(const ChessSettings& settings) const;

 private:
  platform::SlotFile m_file{"chess.cfg"};
};

}  // namespace xiangqi
