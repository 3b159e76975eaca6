#include "tests/support/x_desktop.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace support {
namespace {

constexpr int kReadyDescriptor = 9;

struct Service {
  pid_t process;
  std::string readyLine;
};

// Starts a command that writes a line to descriptor 9 when it is ready. It never outlives this process.
Service StartService(std::vector<const char*> command) {
  command.push_back(nullptr);
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");

  const pid_t process = fork();
  if (process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(dup(ends[1]), kReadyDescriptor);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execvp(command[0], const_cast<char* const*>(command.data()));
    _exit(EXIT_FAILURE);
  }

  close(ends[1]);
  std::string line;
  for (char byte = 0; read(ends[0], &byte, 1) == 1 && byte != '\n';) line += byte;
  close(ends[0]);
  if (line.empty()) throw std::runtime_error(std::string("cannot start ") + command[0]);
  return {process, line};
}

}  // namespace

XDesktop::XDesktop() {
  const Service server =
      StartService({"Xvfb", "-displayfd", "9", "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset"});
  setenv("DISPLAY", (':' + server.readyLine).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  const Service manager =
      StartService({"openbox", "--sm-disable", "--startup", "sh -c 'echo ready >/proc/$PPID/fd/9'"});
  m_processes = {manager.process, server.process};
}

XDesktop::~XDesktop() {
  for (const pid_t process : m_processes) {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
  }
}

}  // namespace support
