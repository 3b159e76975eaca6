#include <cstdlib>

#include "gomoku/rules/game_flow.h"
#include "gomoku/rules/saved_game.h"

// Whatever is accepted must come back unchanged from another save, and can be taken back and played on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gomoku;
  std::optional<WZ> game = DecodeSavedGame({data, size});
  if (!game) return 0;
  const std::vector<std::uint8_t> saved = EncodeSavedGame(*game);
  if (EncodeSavedGame(DecodeSavedGame(saved).value()) != saved) std::abort();

  const GomokuSettings settings;
  common::Random random(1);
  GameFlow flow(*game, settings, random, nullptr);
  flow.TakeBack();
  flow.SwitchToComputer();
  if (flow.IsComputersTurn()) flow.ComputerMove();
  if (!DecodeSavedGame(EncodeSavedGame(*game))) std::abort();
  return 0;
}
