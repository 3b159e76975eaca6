#include "gomoku/rules/self_play.h"

namespace gomoku {

std::optional<Colour> PlayOut(WZ& game, bool renju, const std::function<std::optional<Cell>()>& chooseMove) {
  game.phase = Phase::OpponentToMove;
  while (const std::optional<Cell> move = chooseMove()) {
    const ForbiddenKind foul = game.Play(*move, SideToMove(game), renju);
    if (game.IsOver()) return foul == ForbiddenKind::None && game.IsBlack(*move) ? Colour::Black : Colour::White;
  }
  return std::nullopt;
}

}  // namespace gomoku
