#include "hall/net/trailed_message.h"

#include "hall/net/lobby_message.h"

namespace hall {
namespace {

constexpr std::size_t kLongestText = 999;
constexpr std::size_t kTrailerSize = 2;
constexpr int kModulus = 255;

}  // namespace

std::string TrailedMessage(std::string_view message) {
  int sum = 1;
  for (const char byte : message) sum = (sum + static_cast<unsigned char>(byte)) % kModulus;
  return std::string(message) + EncodeSmallNumber(static_cast<int>(message.size() % kModulus)) + EncodeSmallNumber(sum);
}

std::optional<std::string> CheckTableMessage(std::string_view data) {
  const std::string_view text = data.substr(0, data.find('\0')).substr(0, kLongestText);
  if (text.size() < kTrailerSize) return std::nullopt;
  const std::string message(text.substr(0, text.size() - kTrailerSize));
  return TrailedMessage(message) == text ? std::optional(message) : std::nullopt;
}

}  // namespace hall
