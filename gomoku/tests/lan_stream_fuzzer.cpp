#include <algorithm>
#include <cstdlib>

#include "gomoku/rules/lan_game.h"
#include "gomoku/rules/saved_game.h"

// Whatever a peer sends, the two sides' stones alternate and the game stays one that could be saved.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gomoku;
  WZ game;
  LanGame lan(game, [](const LanMessage&) {});
  LanMessageReader reader;
  for (const std::uint8_t byte : std::span(data, size)) {
    const std::optional<LanMessage> message = reader.Take(static_cast<char>(byte));
    if (!message) continue;
    if (lan.Receive(*message).kind == LanGame::News::Kind::DrawOffered) lan.AnswerDrawOffer(game.IsBlacksTurn());
    if (game.moveCount == 4) lan.NetOfferDraw();

    const auto* empty = std::ranges::find(kAllCells, Side::None, [&](Cell cell) { return game.board.At(cell); });
    if (game.phase != Phase::HumanToMove || empty == kAllCells.end() || message->type == LanMessageType::Again)
      continue;
    game.currentMove = *empty;
    lan.NetPlayMove();
  }
  if (!DecodeSavedGame(EncodeSavedGame(game)) || std::ssize(lan.PeerName()) > kLongestComputerName) std::abort();
  return 0;
}
