#include "hall/net/socks_handshake.h"

#include <utility>

#include "platform/gbk.h"

namespace hall {
namespace {

constexpr char kSocks4 = 4;
constexpr char kSocks4Reply = 0;
constexpr char kSocks4Granted = 0x5A;
constexpr std::size_t kSocks4ReplySize = 8;

constexpr char kSocks5 = 5;
constexpr char kConnect = 1;
constexpr char kNoAuthentication = 0;
constexpr char kUserAndPassword = 2;
constexpr char kAuthenticationVersion = 1;
constexpr char kSucceeded = 0;
constexpr char kIpv4Address = 1;
constexpr char kNamedAddress = 3;
constexpr char kIpv6Address = 4;

// Every reply begins with a version and an answer, and a refusal is believed on these alone.
constexpr std::size_t kVerdictSize = 2;

std::string BigEndian(std::uint32_t value, int size) {
  std::string bytes;
  while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
  return bytes;
}

std::string WithLength(const std::string& text) { return static_cast<char>(text.size()) + text; }

// A granted SOCKS5 connect ends with an address, whose kind decides its length, and a port.
std::size_t Socks5GrantSize(std::string_view reply) {
  constexpr std::size_t kHead = 4;
  constexpr std::size_t kPort = 2;
  if (reply.size() <= kHead) return kHead + 1;
  if (reply[kHead - 1] == kNamedAddress) return kHead + 1 + static_cast<unsigned char>(reply[kHead]) + kPort;
  return kHead + (reply[kHead - 1] == kIpv6Address ? 16 : 4) + kPort;
}

bool IsOver(ProxyState state) {
  return state == ProxyState::Connected || state == ProxyState::Refused || state == ProxyState::AuthenticationRefused;
}

}  // namespace

SocksHandshake::SocksHandshake(const ProxySettings& proxy, std::uint32_t address, std::uint16_t port)
    : m_address(BigEndian(address, 4)),
      m_port(BigEndian(port, 2)),
      m_user(platform::ToGbk(proxy.user)),
      m_password(platform::ToGbk(proxy.password)) {
  if (proxy.type == ProxyType::Socks4) Socks4Start();
  if (proxy.type == ProxyType::Socks5) Socks5Start();
}

void SocksHandshake::Socks4Start() {
  Ask(std::string{kSocks4, kConnect} + m_port + m_address + '\0', ProxyState::AwaitingSocks4Reply);
}

void SocksHandshake::Socks5Start() {
  Ask({kSocks5, 2, kNoAuthentication, kUserAndPassword}, ProxyState::AwaitingMethod);
}

void SocksHandshake::Ask(const std::string& request, ProxyState next) {
  m_request += request;
  m_state = next;
}

void SocksHandshake::ProxyReply(std::string_view bytes) {
  m_received += bytes;
  while (!IsOver(m_state) && m_received.size() >= ReplySize()) {
    const std::size_t size = ReplySize();
    OnReply(m_received[0], m_received[1]);
    m_received.erase(0, size);
  }
}

std::size_t SocksHandshake::ReplySize() const {
  if (m_state == ProxyState::AwaitingSocks4Reply && m_received.starts_with(std::string{kSocks4Reply, kSocks4Granted})) {
    return kSocks4ReplySize;
  }
  if (m_state == ProxyState::AwaitingSocks5Reply && m_received.starts_with(std::string{kSocks5, kSucceeded})) {
    return Socks5GrantSize(m_received);
  }
  return kVerdictSize;
}

void SocksHandshake::OnReply(char version, char answer) {
  const auto is = [&](char expectedVersion, char expectedAnswer) {
    return version == expectedVersion && answer == expectedAnswer;
  };
  const std::string connectRequest = std::string{kSocks5, kConnect, 0, kIpv4Address} + m_address + m_port;

  switch (std::exchange(m_state, ProxyState::Refused)) {
    case ProxyState::AwaitingSocks4Reply:
      if (is(kSocks4Reply, kSocks4Granted)) m_state = ProxyState::Connected;
      break;
    case ProxyState::AwaitingMethod:
      if (is(kSocks5, kNoAuthentication)) Ask(connectRequest, ProxyState::AwaitingSocks5Reply);
      if (is(kSocks5, kUserAndPassword)) {
        Ask(kAuthenticationVersion + WithLength(m_user) + WithLength(m_password), ProxyState::AwaitingAuthentication);
      }
      break;
    case ProxyState::AwaitingAuthentication:
      m_state = ProxyState::AuthenticationRefused;
      if (is(kAuthenticationVersion, kSucceeded)) Ask(connectRequest, ProxyState::AwaitingSocks5Reply);
      break;
    default:
      if (is(kSocks5, kSucceeded)) m_state = ProxyState::Connected;
  }
}

std::string SocksHandshake::TakeRequest() { return std::exchange(m_request, {}); }

std::string SocksHandshake::TakeSurplus() { return std::exchange(m_received, {}); }

}  // namespace hall
