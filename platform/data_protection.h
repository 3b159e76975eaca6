#pragma once

#include <optional>
#include <string>
#include <string_view>

// Secrets that only this user can read again. They are sealed with a random key that is made on first use and kept in
// the user's configuration folder, so a copy of the installed tree gives nothing away.
namespace platform {

// One line of printable ASCII. Nothing when there is no key and none can be stored.
std::optional<std::string> ProtectData(std::string_view secret);

// Nothing for a text that is damaged or was protected for someone else.
std::optional<std::string> UnprotectData(std::string_view text);

}  // namespace platform
