#pragma once

#include <optional>
#include <string_view>

// Taking the suite's small GBK text files apart.
namespace common {

// Takes the first line off `text` and returns it without its line feed. Past the end every line is empty.
std::string_view TakeLine(std::string_view& text);

// Whether `byte` opens a two-byte GBK character (the byte after it is its second half).
constexpr bool IsGbkLeadByte(char byte) { return static_cast<unsigned char>(byte) > 0x80; }

// The longest beginning of `text` that has at most `maxBytes` and does not end in half a character.
std::string_view CutGbk(std::string_view text, std::size_t maxBytes);

// Without trailing white space.
std::string_view TrimEnd(std::string_view text);

// The decimal number that `text` begins with: after any white space, an optional sign and the digits up to the first
// other character. None when no digit follows. It stops at the limits of an int. Every number in the suite's text
// files and messages is read by this one rule.
std::optional<int> ReadLeadingNumber(std::string_view text);

// The same, 0 when there is none.
inline int LeadingNumber(std::string_view text) { return ReadLeadingNumber(text).value_or(0); }

}  // namespace common
