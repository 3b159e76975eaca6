// What each program costs on a real desktop: the time to its first window, its memory, and its load at rest.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <memory>

#include "tests/support/benchmark.h"
#include "tests/support/programs.h"
#include "tests/support/x_desktop.h"

// Last, because its macros take names that Qt uses.
#include <X11/Xlib.h>

namespace {

constexpr int kStarts = 10;
constexpr int kSettleSeconds = 2;
constexpr int kRestSeconds = 3;

// A program that has been started and has shown its first window.
class RunningProgram {
 public:
  RunningProgram(const QString& path, const char* audioDriver) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), &XCloseDisplay);
    XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
    XSync(display.get(), True);

    qputenv("SDL_AUDIODRIVER", audioDriver);
    m_process.setWorkingDirectory(QFileInfo(path).path());
    QElapsedTimer clock;
    clock.start();
    m_process.start(path, {});
    for (XEvent event; !XCheckTypedEvent(display.get(), MapNotify, &event) && !clock.hasExpired(10'000);) {
      QThread::usleep(500);
    }
    m_secondsToWindow = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  }

  ~RunningProgram() {
    m_process.kill();
    m_process.waitForFinished();
  }

  double SecondsToWindow() const { return m_secondsToWindow; }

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
  double m_secondsToWindow = 0;
};

double MegabytesWithSound(const QString& path) {
  const RunningProgram program(path, "dummy");
  QThread::sleep(kSettleSeconds);
  return program.ResidentMegabytes();
}

double PercentLoadInSilence(const QString& path) {
  const RunningProgram program(path, "none");
  QThread::sleep(kSettleSeconds);
  const double before = program.CpuSeconds();
  QThread::sleep(kRestSeconds);
  return (program.CpuSeconds() - before) / kRestSeconds * 100;
}

void Start(benchmark::State& state, const char* program) {
  static const support::XDesktop kDesktop;
  const support::ScratchFolder tree(BUILT_TREE);
  const QString path = tree.Path(program);

  for ([[maybe_unused]] auto round : state) state.SetIterationTime(RunningProgram(path, "dummy").SecondsToWindow());
  state.counters["MB"] = MegabytesWithSound(path);
  state.counters["idle%"] = PercentLoadInSilence(path);
  state.SetLabel("budgets 150 ms, 80 MB, 1%");
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const char* program : support::kPrograms) {
    benchmark::RegisterBenchmark(program, Start, program)->UseManualTime()->Iterations(kStarts);
  }
  return true;
}();

}  // namespace
