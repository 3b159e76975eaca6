#pragma once

#include <QString>
#include <optional>
#include <string>

// What the account tool asks of the game server, and what it is answered.
namespace account {

// What is left empty stays as it is on the server.
struct ProfileChangeRequest {
  // In GBK and without its trailer. Nothing when a text would break out of its field.
  std::optional<std::string> Text() const;

  QString userName;
  QString oldPassword;
  QString newPassword;
  QString nickname;
  bool isMale = true;
  QString email;
};

// The server may also answer with a character that is not listed.
enum class ProfileReplyCode : char { Changed = '5', ChangesStopped = '6', WrongLogin = '7', DatabaseError = '8' };

// Finds the answer in what the server sends. It may greet first: of two texts that arrive together the second counts,
// and a text that begins with '<' never does.
class ReplyReader {
 public:
  std::optional<ProfileReplyCode> Read(std::string_view bytes);

 private:
  bool m_inMarkup = false;
};

}  // namespace account
