#pragma once

#include <QString>
#include <string>
#include <string_view>

// Files and the network speak GBK, whatever the locale. In this code a QString is text, a std::string is GBK bytes.
namespace platform {

// A character that GBK lacks becomes '?'.
std::string ToGbk(const QString& text);

// Bytes that are not GBK become replacement characters.
QString FromGbk(std::string_view bytes);

// The longest beginning of `text` that takes at most `maxBytes` in GBK.
QString CutToGbkBytes(const QString& text, int maxBytes);

}  // namespace platform
