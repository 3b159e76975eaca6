#pragma once

#include <sys/types.h>

#include <vector>

namespace support {

// An X server and a window manager of our own, on a free display that DISPLAY names from then on. Make it before the
// application object. Throws if it cannot start.
class XDesktop {
 public:
  XDesktop();
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;
  ~XDesktop();

 private:
  std::vector<pid_t> m_processes;
};

}  // namespace support
