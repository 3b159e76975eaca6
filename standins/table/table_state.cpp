#include "standins/table/table_state.h"

#include <algorithm>

#include "hall/net/lobby_message.h"

namespace standins {
namespace {

std::optional<QString> TakeName(std::string_view& text) {
  const std::size_t end = text.find(hall::kFieldSeparator);
  if (end == std::string_view::npos) return std::nullopt;
  const QString name = hall::Utf8ToAnsi(text.substr(0, end));
  text.remove_prefix(end + 1);
  return name;
}

// An entry is the user name, the nickname, four bytes (figure, seat and id) and numbers, of which the score is first.
std::optional<Player> TakePlayer(std::string_view& text, int numberCount) {
  constexpr std::size_t kByteCount = 4;
  const std::optional<QString> nickname = TakeName(text) ? TakeName(text) : std::nullopt;
  if (!nickname || text.size() < kByteCount) return std::nullopt;
  Player player{*nickname, text[0] == 1, hall::DecodeSmallNumber(text[1])};
  text.remove_prefix(kByteCount);
  for (int i = 0; i < numberCount; ++i) {
    const std::optional<int> number = hall::TakeNumber(text);
    if (!number) return std::nullopt;
    if (i == 0) player.score = *number;
  }
  return player;
}

}  // namespace

std::optional<TableState> ParseTableState(std::string_view message) {
  constexpr std::size_t kHeadBytes = 3;  // The code, the room and the table.
  if (message.size() <= kHeadBytes) return std::nullopt;
  const bool isWatched = static_cast<TableMessage>(message[0]) == TableMessage::Watching;
  TableState state{.table = hall::DecodeSmallNumber(message[2])};
  message.remove_prefix(kHeadBytes);
  while (!message.empty()) {
    const std::optional<Player> player = TakePlayer(message, state.players.empty() ? 4 : 1);
    if (!player) return std::nullopt;
    state.players.push_back(*player);
  }

  // The local user's entry is the first of a player's state, and the last of a watcher's.
  if (isWatched) {
    state.players.pop_back();
  } else {
    state.players.front().isLocal = true;
  }
  std::ranges::sort(state.players, {}, &Player::seat);
  return state;
}

}  // namespace standins
