#include "gomoku/rules/lan_message.h"

#include <string_view>
#include <utility>

#include "common/rules/text_lines.h"

namespace gomoku {
namespace {

constexpr std::size_t kLongestMessage = 80;
constexpr int kCellOffset = ' ';
constexpr char kFreeRules = 1;
constexpr char kRenjuRules = 2;

std::optional<LanMessage> Parse(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  LanMessage message{static_cast<LanMessageType>(bytes[0])};
  if (message.type < LanMessageType::Enter || message.type > LanMessageType::DrawRefused) return std::nullopt;

  if (message.type == LanMessageType::Enter) {
    if (bytes.size() < 2) return std::nullopt;
    message.renju = bytes[1] == kRenjuRules;
    message.name = common::CutGbk(bytes.substr(2), kLongestComputerName);
  } else if (message.type == LanMessageType::Move) {
    if (bytes.size() < 3) return std::nullopt;
    message.cell = {bytes[1] - kCellOffset, bytes[2] - kCellOffset};
    if (!IsOnBoard(message.cell)) return std::nullopt;
  }
  return message;
}

}  // namespace

std::string EncodeLanMessage(const LanMessage& message) {
  std::string bytes(1, static_cast<char>(message.type));
  if (message.type == LanMessageType::Enter) {
    bytes += message.renju ? kRenjuRules : kFreeRules;
    bytes += common::CutGbk(message.name, kLongestComputerName);
  } else if (message.type == LanMessageType::Move) {
    bytes += static_cast<char>(message.cell.column + kCellOffset);
    bytes += static_cast<char>(message.cell.row + kCellOffset);
  } else if (message.type == LanMessageType::Again) {
    bytes += ' ';
  }
  return bytes + '\0';
}

std::optional<LanMessage> LanMessageReader::Take(char byte) {
  if (byte == '\0') return Parse(std::exchange(m_pending, {}));
  if (m_pending.size() < kLongestMessage) m_pending += byte;
  return std::nullopt;
}

}  // namespace gomoku
