#pragma once

#include <QString>

namespace hall {

enum class ProxyType { None = 0, Socks4 = 1, Socks5 = 2 };

// The way to the server, kept in proxy.cfg in the program folder. The password is stored protected.
struct ProxySettings {
  // No proxy when the file is missing.
  static ProxySettings Load();
  bool Save() const;

  bool operator==(const ProxySettings&) const = default;

  ProxyType type = ProxyType::None;
  QString host;
  int port = 0;
  QString user;
  QString password;
};

}  // namespace hall
