#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace tilematch {

struct Credentials {
  QString user;
  QString password;
};

// Is told which host asks, and returns nothing if the player declines.
using CredentialsPrompt = std::function<std::optional<Credentials>(const QString& host)>;

// One HTTP GET that follows one redirection and offers credentials once. Returns the first 79 bytes of the body's text
// without its tags, or nothing on any failure. Windows are repainted meanwhile, but the player's input waits.
std::optional<std::string> WebQuery(const QString& url, const CredentialsPrompt& prompt,
                                    std::chrono::milliseconds patience = std::chrono::seconds(10));

}  // namespace tilematch
