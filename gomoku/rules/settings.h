#pragma once

#include <array>
#include <cstdint>

namespace gomoku {

// The numbers are those in hix.cfg.
enum class Level : std::int32_t {
  AmateurLow = 32776,
  AmateurMid = 32777,
  AmateurHigh = 32778,
  ProLow = 32781,
  ProMid = 32796,
  ProHigh = 32797,
};
enum class ComputerColour : std::int32_t { Alternate = 32785, Black = 32786, White = 32787 };

struct LevelName {
  Level level;
  const char* name;
  char key;  // In the menu.
};

inline constexpr std::array<LevelName, 6> kLevels{{
    {Level::AmateurLow, "业余初级", 'B'},
    {Level::AmateurMid, "业余中级", 'M'},
    {Level::AmateurHigh, "业余高级", 'E'},
    {Level::ProLow, "专业初级", 'S'},
    {Level::ProMid, "专业中级", 'Z'},
    {Level::ProHigh, "专业高级", 'H'},
}};

constexpr bool UsesBook(Level level) { return level == Level::ProMid || level == Level::ProHigh; }

// These start from an opening and play by the renju rules.
constexpr bool IsProfessional(Level level) { return level == Level::ProLow || UsesBook(level); }

inline constexpr int kRandomOpening = 0;

// What the player has chosen.
struct GomokuSettings {
  std::uint32_t nodeBudget = 0;  // How many positions one search of the professional levels may visit.
  Level currentLevel = Level::AmateurHigh;
  int openingChoice = 1;
  int numberFrom = 1;  // The first move that shows a number,
  int numberBase = 1;  // and the number that it shows.
  ComputerColour computerColour = ComputerColour::Alternate;
  bool musicOn = true;
  bool renjuTwoPlayer = false;
  bool renjuNetwork = false;
};

}  // namespace gomoku
