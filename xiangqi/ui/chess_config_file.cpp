#include "xiangqi/ui/chess_config_file.h"

namespace xiangqi {
namespace {

enum Slot { kLevelSlot, kComputerRedSlot, kMusicSlot };

}  // namespace

ChessSettings ChessConfigFile::Read() const {
  ChessSettings settings;
  if (const auto level = m_file.Read(kLevelSlot)) settings.level = *level == 1 || *level == 2 ? *level : 0;
  settings.computerRed = m_file.Read(kComputerRedSlot) == 1;
  settings.music = m_file.Read(kMusicSlot) != 0;
  return settings;
}

void ChessConfigFile::Write(const ChessSettings& settings) const {
  m_file.Write(kLevelSlot, {settings.level.value_or(0), settings.computerRed, settings.music});
}

}  // namespace xiangqi
