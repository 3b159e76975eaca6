#include <cstdint>
#include <cstdlib>

#include "boxpush/rules/box_board.h"

// The input is both a level text and, byte by byte, what the player does. The man never ends up in a wall or a box.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::array kSteps{common::kLeft, common::kUp, common::kRight, common::kDown};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  boxpush::CBoxBoard board(text);
  if (!board.LoadLevel(1)) return 0;

  for (const std::uint8_t action : text.substr(0, 100)) {
    if (action % 6 < 4) {
      board.MoveMan(kSteps[action % 6]);
    } else if (action % 6 == 4) {
      board.UndoPush();
    } else {
      board.ClickCell({action % 23 - 1, action % 19 - 1});
      while (board.IsWalking()) board.WalkPath();
    }
    if (board.GroundAt(board.Man()) == boxpush::Ground::Wall || board.HasBox(board.Man())) std::abort();
  }
  return 0;
}
