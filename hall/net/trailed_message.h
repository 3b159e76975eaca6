#pragma once

#include <optional>
#include <string>
#include <string_view>

// Table programs and the account tool end each message with a length byte and a sum byte.
namespace hall {

// `message` with its trailer. The NUL that follows on the wire is not included.
std::string TrailedMessage(std::string_view message);

// The message inside `data` if its trailer is right. The text ends at the first NUL, or after 999 bytes.
std::optional<std::string> CheckTableMessage(std::string_view data);

}  // namespace hall
