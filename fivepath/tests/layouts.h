#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "fivepath/rules/game_node.h"

namespace fivepath {

// Five rows with a space between them: 1 to 5 are the player's pieces, a to e the computer's.
inline Layout ParseLayout(std::string_view text) {
  Layout layout;
  for (int i = 0; i < std::ssize(text); ++i) {
    const Cell cell{i % (kGridSize + 1), i / (kGridSize + 1)};
    if (text[i] >= '1' && text[i] <= '5') layout.playerPieces[text[i] - '1'] = cell;
    if (text[i] >= 'a' && text[i] <= 'e') layout.computerPieces[text[i] - 'a'] = cell;
  }
  return layout;
}

inline char PieceLetter(Side owner, int piece) { return (owner == Side::Player ? "12345" : "abcde")[piece]; }

inline std::string ToText(const Layout& layout) {
  std::string text = "..... ..... ..... ..... .....";
  for (int piece = 0; piece < kPiecesPerSide; ++piece) {
    for (const Side owner : {Side::Player, Side::Computer}) {
      const std::optional<Cell> cell = layout.PiecesOf(owner)[piece];
      if (cell) text[cell->row * (kGridSize + 1) + cell->column] = PieceLetter(owner, piece);
    }
  }
  return text;
}

inline std::unique_ptr<GameNode> ComputerToMove(const Layout& layout) {
  std::unique_ptr<GameNode> root = NewRootNode(layout);
  FreeChildren(*root);
  root->side = Side::Computer;
  return root;
}

// Such as "3^" or "a<".
inline std::string MoveText(Side mover, int move) {
  return {PieceLetter(mover, PieceOf(move)), "v<>^"[static_cast<int>(DirectionOf(move))]};
}

}  // namespace fivepath
