#include "hall/net/client_messages.h"

#include "hall/net/lobby_message.h"
#include "platform/gbk.h"

namespace hall {
namespace {

using platform::ToGbk;

enum class ClientCommand : char {
  HallEntry = 1,
  Login = 3,
  Start = 9,
  Sit = 12,
  Invite = 13,
  EnterRoom = 18,
  LeaveRoom = 19,
  Chat = 20,
  KeepAlive = 26,
  Kick = 29,
  Refresh = 32,
};

constexpr std::size_t kLongestChatMessage = 200;

template <typename... Fields>
std::string Message(ClientCommand command, const Fields&... fields) {
  std::string text(1, static_cast<char>(command));
  ((text += fields), ...);
  return text;
}

}  // namespace

bool LoginRequest::CanBeSent() const {
  const std::string name = AnsiToUtf8(account.name);
  return name.size() <= kLongestName && IsOneField(name) && IsOneField(ToGbk(host)) &&
         IsOneField(ToGbk(account.password));
}

std::string LoginMessage(const LoginRequest& request, const QString& localAddress) {
  // Without a verify byte the whole first field is empty, which the server takes for a wrong version.
  const std::string version = request.verifyByte ? request.verifyByte + ToGbk(request.host) : "";
  return Message(ClientCommand::Login, version, kFieldSeparator, ToGbk(localAddress), kFieldSeparator,
                 AnsiToUtf8(request.account.name), kFieldSeparator, ToGbk(request.account.password));
}

std::string HallEntryMessage(const QString& loginName) {
  return Message(ClientCommand::HallEntry, ToGbk(loginName), kFieldSeparator, kFieldSeparator);
}

std::string KeepAliveMessage() { return Message(ClientCommand::KeepAlive); }

std::string RefreshMessage() { return Message(ClientCommand::Refresh); }

std::string EnterRoomMessage(int room) { return Message(ClientCommand::EnterRoom, EncodeSmallNumber(room)); }

std::string LeaveRoomMessage(int room) { return Message(ClientCommand::LeaveRoom, EncodeSmallNumber(room)); }

std::string SitMessage(int ownId, int room, int table, int seat) {
  return Message(ClientCommand::Sit, EncodeUserId(ownId), EncodeSmallNumber(room), EncodeSmallNumber(seat),
                 std::to_string(table));
}

std::string StartMessage(int ownId, int room, int table, int seat) {
  return Message(ClientCommand::Start, EncodeUserId(ownId), EncodeSmallNumber(room), EncodeSmallNumber(table),
                 EncodeSmallNumber(seat));
}

std::string InviteMessage(int invitedId, int ownId) {
  return Message(ClientCommand::Invite, std::to_string(invitedId), ",T", std::to_string(ownId));
}

std::string KickMessage(int kickedId) { return Message(ClientCommand::Kick, std::to_string(kickedId)); }

std::optional<std::string> ChatMessage(int room, const std::string& ownName, const QString& text) {
  const std::string words = AnsiToUtf8(text);
  const std::string message = Message(ClientCommand::Chat, EncodeSmallNumber(room), "<font color='#FF00FF'>", ownName,
                                      "说道:", words, "</font><br>");
  if (words.empty() || !IsOneField(words) || message.size() > kLongestChatMessage) return std::nullopt;
  return message;
}

}  // namespace hall
