#pragma once

#include <optional>
#include <string>

#include "gomoku/rules/board.h"

// On the wire a message is its type, a few bytes that are never 0, and a 0.
namespace gomoku {

enum class LanMessageType : char { Enter = 1, Move, Again, Resign, DrawOffer, DrawAgreed, DrawRefused };

inline constexpr int kLongestComputerName = 50;  // In bytes.

struct LanMessage {
  LanMessageType type;
  Cell cell;           // Move: on the sender's board.
  bool renju = false;  // Enter: whether black has forbidden moves,
  std::string name;    // and the sender's computer, in GBK.

  bool operator==(const LanMessage&) const = default;
};

std::string EncodeLanMessage(const LanMessage& message);

// Puts messages together from a stream of bytes, however it was cut. It skips what it does not understand, and keeps
// only the beginning of an overlong message.
class LanMessageReader {
 public:
  // The message that this byte completes, if any.
  std::optional<LanMessage> Take(char byte);

 private:
  std::string m_pending;
};

}  // namespace gomoku
