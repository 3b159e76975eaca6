#include "tests/support/wait.h"

#include <QDeadlineTimer>
#include <QTest>

// What these libraries keep until the process ends is not ours to free.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig\nleak:libfluidsynth\nleak:libglib\nleak:libdbus\nleak:libasound\n";
}

namespace support {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const QDeadlineTimer deadline(limit);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(10);
  }
  return true;
}

}  // namespace support
