#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <ostream>

// Lets failed comparisons show the text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  *out << '"' << bytes.toPercentEncoding(" ").toStdString() << '"';
}

namespace support {

// Runs the event loop until the condition holds; false if it never does. The limit is generous because the machine may
// be busy, so a test must not rely on running into it.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace support
