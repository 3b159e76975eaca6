#pragma once

#include <QString>
#include <optional>
#include <string>

#include "hall/files/remembered_users.h"

// Every message that the hall itself sends to the server, without its NUL.
namespace hall {

struct LoginRequest {
  static constexpr int kLongestName = 16;  // In bytes, both in GBK and in UTF-8.
  static constexpr int kLongestPassword = 12;

  // Whether the name is short enough and no text would break out of its field.
  bool CanBeSent() const;

  char verifyByte = 0;
  QString host;
  Account account;
};

std::string LoginMessage(const LoginRequest& request, const QString& localAddress);
std::string HallEntryMessage(const QString& loginName);
std::string KeepAliveMessage();
std::string RefreshMessage();

std::string EnterRoomMessage(int room);
std::string LeaveRoomMessage(int room);
std::string SitMessage(int ownId, int room, int table, int seat);
std::string StartMessage(int ownId, int room, int table, int seat);
std::string InviteMessage(int invitedId, int ownId);
std::string KickMessage(int kickedId);

// Nothing when the text is empty, too long or holds the separator. `ownName` is in UTF-8.
std::optional<std::string> ChatMessage(int room, const std::string& ownName, const QString& text);

}  // namespace hall
