#pragma once

#include <QString>
#include <string_view>

// All that the code in room/ can do to the world. The windows implement it; tests record it.
namespace hall {

// What a self-closing message box says.
struct Notice {
  bool operator==(const Notice&) const = default;

  QString caption;
  QString text;
};

enum class ChatColour { Black, Red, Green, Yellow, Blue, Magenta, Cyan, White };

enum class LoginRefusal {
  NoSuchUser = 24,
  WrongPassword = 25,
  AccountInUse = 32,
  NoGuests = 33,
  WrongVersion = 34,
  Banned = 35,
};

// None of these waits for the user, so each message is handled to its end before the next.
class HallOutlet {
 public:
  virtual ~HallOutlet() = default;

  virtual bool SendPacket(std::string_view text) = 0;
  virtual void SendToTable(std::string_view text) = 0;
  virtual bool HasTableProgram() const = 0;
  virtual void ShowNotice(const Notice& notice) = 0;

  // The program ends when this notice closes.
  virtual void EndWith(const Notice& notice) = 0;

  virtual void OnLoginAccepted() = 0;
  virtual void OnLoginReply(LoginRefusal refusal) = 0;
  virtual void UpdateOnlineCounts(std::string_view payload) = 0;
};

// Rows and tables are drawn from the RoomState; these say when it has changed.
class RoomOutlet {
 public:
  virtual ~RoomOutlet() = default;

  // Appends the text; it brings its own line end, if any.
  virtual void AddChatLine(ChatColour colour, const QString& text) = 0;

  virtual void AddUserRow(int slot) = 0;
  virtual void UpdateUserRow(int slot) = 0;
  virtual void RemoveUserRow(int slot) = 0;
  virtual void RemoveAllUserRows() = 0;
  virtual void RedrawTables() = 0;
};

}  // namespace hall
