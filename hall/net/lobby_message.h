#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// What the hall and the game server say to each other, and how the fields inside a message are written.
namespace hall {

// On the wire: the command byte, the payload and a NUL. No field ever holds a NUL.
struct LobbyMessage {
  // Without the NUL.
  std::string Text() const { return static_cast<char>(command) + payload; }

  bool operator==(const LobbyMessage&) const = default;

  int command = 0;  // From 1 to 255.
  std::string payload;
};

inline constexpr char kFieldSeparator = '\1';
inline constexpr int kLargestUserId = 255 * 255 - 1;

// Whether the text can be sent without ending its field, or the message, early.
bool IsOneField(std::string_view text);

// A room, table or seat index in one byte.
char EncodeSmallNumber(int number);
int DecodeSmallNumber(char byte);

// A user id in two bytes.
std::string EncodeUserId(int id);
int DecodeUserId(char high, char low);

// The position of the first ',', or the text's length.
std::size_t NextComma(std::string_view text);

// Takes a field and its ',' off `text` and returns the decimal number that the field begins with, if it does.
std::optional<int> TakeNumber(std::string_view& text);

// Names and chat travel as UTF-8. These convert between that and the text of the hall's windows.
QString Utf8ToAnsi(std::string_view bytes);
std::string AnsiToUtf8(const QString& text);

}  // namespace hall
