#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "hall/files/proxy_settings.h"

namespace hall {

enum class ProxyState {
  Connected,
  AwaitingSocks4Reply,
  AwaitingMethod,
  AwaitingAuthentication,
  AwaitingSocks5Reply,
  Refused,
  AuthenticationRefused,
};

// The client's side of a SOCKS4 or SOCKS5 handshake, as bytes in and bytes out. Without a proxy it is over at once.
class SocksHandshake {
 public:
  // `address` and `port` are the server's.
  SocksHandshake(const ProxySettings& proxy, std::uint32_t address, std::uint16_t port);

  ProxyState State() const { return m_state; }

  // Takes bytes from the proxy, in pieces of any size.
  void ProxyReply(std::string_view bytes);

  // What is to be sent to the proxy now.
  std::string TakeRequest();

  // Once connected: what arrived behind the proxy's last reply, and so comes from the server.
  std::string TakeSurplus();

 private:
  void Socks4Start();
  void Socks5Start();
  void Ask(const std::string& request, ProxyState next);
  std::size_t ReplySize() const;
  void OnReply(char version, char answer);

  std::string m_address;  // These two as they go on the wire.
  std::string m_port;
  std::string m_user;
  std::string m_password;
  ProxyState m_state = ProxyState::Connected;
  std::string m_request;
  std::string m_received;
};

}  // namespace hall
