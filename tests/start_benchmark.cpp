// What each program costs on a real desktop: the time to its first frame on the screen, its memory while its music
// plays, and its load at rest.

#include <poll.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "tests/support/benchmark.h"
#include "tests/support/programs.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/x_desktop.h"

// Last, because their macros take names that Qt uses.
#include <X11/Xlib.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/Xdamage.h>

namespace {

constexpr int kStarts = 10;
constexpr int kSettleSeconds = 2;
constexpr int kRestSeconds = 3;
constexpr int kMusicSeconds = 1;
constexpr int kFrameTimeout = 10'000;  // ms
constexpr int kMusicTimeout = 5'000;   // ms
constexpr double kAudiblePeak = 0.01;

// The programs that play music from their start, as they are shipped.
const std::set<std::string> kMusicalPrograms{"vobtr/vobtr", "tarkel/Tarkel", "lemw/chess", "hix/hix"};

// The X server's word on a window that vanished while it was looked at, or that cannot be drawn into, is no news.
int IgnoreXError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

// Watches the screen for the first drawing of one process into a window of its own. The window manager's frame around
// it does not count, nor does a window that is mapped but not yet painted.
class FirstFrameWatch {
 public:
  FirstFrameWatch() : m_display(XOpenDisplay(nullptr), &XCloseDisplay) {
    if (!m_display) throw std::runtime_error("no X display");
    int error = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(m_display.get(), &m_damageEvent, &error) ||
        !XResQueryVersion(m_display.get(), &major, &minor)) {
      throw std::runtime_error("the X server lacks the Damage or X-Resource extension");
    }
    XSetErrorHandler(IgnoreXError);
    XSelectInput(m_display.get(), DefaultRootWindow(m_display.get()), SubstructureNotifyMask);
    XSync(m_display.get(), True);
  }

  // False if `process` has drawn nothing by the deadline.
  bool Wait(pid_t process, const QDeadlineTimer& deadline) {
    Display* display = m_display.get();
    while (!deadline.hasExpired()) {
      while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && Owner(event.xcreatewindow.window) == process) {
          XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
          XFlush(display);
        } else if (event.type == m_damageEvent + XDamageNotify) {
          return true;
        }
      }
      pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
      poll(&connection, 1, static_cast<int>(deadline.remainingTime()));
    }
    return false;
  }

 private:
  pid_t Owner(Window window) {
    XResClientIdSpec query{.client = window, .mask = XRES_CLIENT_ID_PID_MASK};
    long count = 0;
    XResClientIdValue* ids = nullptr;
    pid_t owner = -1;
    if (XResQueryClientIds(m_display.get(), 1, &query, &count, &ids) == Success) {
      for (long i = 0; i < count; ++i) {
        if (XResGetClientIdType(&ids[i]) == XRES_CLIENT_ID_PID) owner = XResGetClientPid(&ids[i]);
      }
      XResClientIdsDestroy(count, ids);
    }
    return owner;
  }

  std::unique_ptr<Display, decltype(&XCloseDisplay)> m_display;
  int m_damageEvent = 0;
};

// A program that has been started, with the sound that SDL_AUDIODRIVER sets, and has drawn its first window unless
// it failed.
class RunningProgram {
 public:
  explicit RunningProgram(const QString& path) {
    FirstFrameWatch watch;
    m_process.setWorkingDirectory(QFileInfo(path).path());
    QElapsedTimer clock;
    clock.start();
    m_process.start(path, {});
    if (m_process.waitForStarted() &&
        watch.Wait(static_cast<pid_t>(m_process.processId()), QDeadlineTimer(kFrameTimeout))) {
      m_secondsToFrame = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    }
  }

  ~RunningProgram() {
    m_process.kill();
    m_process.waitForFinished();
  }

  std::optional<double> SecondsToFrame() const { return m_secondsToFrame; }

  double ResidentMegabytes() const {
    const QString kilobytes = ProcessFile("status").section("VmRSS:", 1).section("kB", 0, 0);
    return kilobytes.trimmed().toDouble() / 1024;
  }

  double CpuSeconds() const {
    double nanoseconds = 0;
    for (const QString& thread : QDir(ProcessPath("task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      nanoseconds += ProcessFile("task/" + thread + "/schedstat").section(' ', 0, 0).toDouble();
    }
    return nanoseconds / 1e9;
  }

 private:
  QString ProcessPath(const QString& name) const { return QString("/proc/%1/%2").arg(m_process.processId()).arg(name); }

  QString ProcessFile(const QString& name) const {
    QFile file(ProcessPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "";
  }

  QProcess m_process;
  std::optional<double> m_secondsToFrame;
};

std::optional<double> SecondsToFirstFrame(const QString& path) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  return RunningProgram(path).SecondsToFrame();
}

// Measured once the music has been heard for a while, since the instruments load only when it starts. A program
// without music is measured after it has settled.
std::optional<double> MegabytesWithMusic(const QString& path, bool playsMusic) {
  const support::SoundRecorder recorder;
  const RunningProgram program(path);
  if (!program.SecondsToFrame()) return std::nullopt;
  if (!playsMusic) {
    QThread::sleep(kSettleSeconds);
    return program.ResidentMegabytes();
  }
  for (const QDeadlineTimer deadline(kMusicTimeout); recorder.Peak() < kAudiblePeak; QThread::msleep(50)) {
    if (deadline.hasExpired()) return std::nullopt;
  }
  QThread::sleep(kMusicSeconds);
  return program.ResidentMegabytes();
}

std::optional<double> PercentLoadInSilence(const QString& path) {
  qputenv("SDL_AUDIODRIVER", "none");
  const RunningProgram program(path);
  if (!program.SecondsToFrame()) return std::nullopt;
  QThread::sleep(kSettleSeconds);
  const double before = program.CpuSeconds();
  QThread::sleep(kRestSeconds);
  return (program.CpuSeconds() - before) / kRestSeconds * 100;
}

void Start(benchmark::State& state, const char* program) {
  static const support::XDesktop kDesktop;
  const support::ScratchFolder tree(BUILT_TREE);
  const QString path = tree.Path(program);

  for ([[maybe_unused]] auto round : state) {
    const std::optional<double> seconds = SecondsToFirstFrame(path);
    if (!seconds) {
      state.SkipWithError("no window was drawn");
      break;
    }
    state.SetIterationTime(*seconds);
  }
  if (state.error_occurred()) return;

  const bool playsMusic = kMusicalPrograms.contains(program);
  const std::optional<double> megabytes = MegabytesWithMusic(path, playsMusic);
  const std::optional<double> load = PercentLoadInSilence(path);
  if (!megabytes || !load)
    return state.SkipWithError(playsMusic ? "no window, or its music was not heard" : "no window");
  state.counters["MB"] = *megabytes;
  state.counters["idle%"] = *load;
  state.SetLabel(playsMusic ? "budgets 150 ms to the first frame, 80 MB with music, 1% at rest in silence"
                            : "budgets 150 ms to the first frame, 80 MB, 1% at rest");
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const char* program : support::kPrograms) {
    benchmark::RegisterBenchmark(program, Start, program)->UseManualTime()->Iterations(kStarts);
  }
  return true;
}();

}  // namespace
