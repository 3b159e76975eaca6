#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Text files as Windows keeps them. In memory a line ends with LF, in the file with CR LF; the bytes are GBK.
namespace platform {

// The text up to the end of the file or the first Ctrl-Z. Nothing when the file cannot be read.
std::optional<std::string> ReadTextFile(const QString& path);

// Creates or replaces the file, as safely as RewriteFile.
[[nodiscard]] bool WriteTextFile(const QString& path, std::string_view text);

}  // namespace platform
