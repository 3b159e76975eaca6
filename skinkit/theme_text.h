#pragma once

#include <QString>
#include <string>
#include <string_view>

// Taking a theme's values apart.
namespace skinkit {

inline constexpr std::string_view kBlanks = " \t\n";

// Takes the first GBK character off `text`; 0 at its end. A lead byte with nothing after it counts as a character.
int ReadMbChar(std::string_view& text);
void WriteMbChar(std::string& text, int character);

std::string_view TrimSpaces(std::string_view text);

// Takes everything up to and including the next delimiter off `text`. Two delimiters in a row enclose an empty token.
std::string GetToken(std::string_view& text, std::string_view delimiters = kBlanks);

// Up to and including the last slash or backslash, and what follows that.
QString GetPathDir(const QString& path);
QString GetPathFileName(const QString& path);

}  // namespace skinkit
