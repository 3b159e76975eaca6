#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "hall/net/lobby_message.h"

namespace hall {

// Cuts the bytes of a connection into messages, however they were split on the way. An empty or overlong message is
// dropped and the stream goes on behind it.
class MessageStream {
 public:
  static constexpr std::size_t kLongestMessage = 999;  // In bytes, before the NUL.

  void Append(std::string_view bytes);

  // The oldest whole message that has not been taken yet.
  std::optional<LobbyMessage> Take();

 private:
  std::deque<LobbyMessage> m_messages;
  std::string m_carry;  // The beginning of the next message; one byte too long stands for any overlong one.
};

}  // namespace hall
