// Whatever a table program sends, only one whole message with a true trailer may reach the server.

#include <cstdlib>

#include "hall/net/trailed_message.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::string_view bytes(data, size);
  if (const auto message = hall::CheckTableMessage(bytes)) {
    if (message->find('\0') != std::string::npos || !bytes.starts_with(hall::TrailedMessage(*message))) std::abort();
  }

  const std::string_view text = bytes.substr(0, bytes.find('\0')).substr(0, 997);
  if (hall::CheckTableMessage(hall::TrailedMessage(text)) != text) std::abort();
  return 0;
}
