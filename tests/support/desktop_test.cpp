#include "tests/support/desktop_test.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <stdexcept>

#include "tests/support/x_desktop.h"

namespace support {
namespace {

// Its output, which is empty if it fails.
QString RunTool(const QString& name, const QStringList& arguments) {
  QProcess tool;
  tool.start(name, arguments);
  tool.waitForFinished();
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QString Xdotool(const QStringList& arguments) { return RunTool("xdotool", arguments); }

QString Text(qint64 number) { return QString::number(number); }

QStringList VisibleWindows(qint64 processId = 0) {
  QStringList search{"search", "--all", "--onlyvisible"};
  if (processId != 0) search << "--pid" << Text(processId);
  return Xdotool(search << "--name"
                        << ".")
      .split('\n', Qt::SkipEmptyParts);
}

}  // namespace

Window Window::Await(const QString& title, qint64 processId) {
  std::optional<Window> window;
  if (!WaitUntil([&] { return (window = Find(title, processId)).has_value(); })) {
    throw std::runtime_error("no window " + title.toStdString());
  }
  return *window;
}

std::optional<Window> Window::Find(const QString& title, qint64 processId) {
  const QRegularExpression pattern(QRegularExpression::anchoredPattern(title));
  for (const QString& id : VisibleWindows(processId)) {
    if (pattern.match(Window(id).Title()).hasMatch()) return Window(id);
  }
  return std::nullopt;
}

QString Window::Title() const { return Xdotool({"getwindowname", m_id}); }

QRect Window::Geometry() const {
  const QString report = RunTool("xwininfo", {"-id", m_id});
  const auto field = [&](const char* name) { return report.section(name, 1).section('\n', 0, 0).toInt(); };
  return {field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"), field("Height:")};
}

bool Window::IsVisible() const { return VisibleWindows().contains(m_id); }

void Window::Activate() const { Xdotool({"windowactivate", "--sync", m_id}); }

void Window::MoveTo(QPoint topLeft) const { Xdotool({"windowmove", m_id, Text(topLeft.x()), Text(topLeft.y())}); }

void Window::PointAt(QPoint point) const {
  const QPoint onScreen = Geometry().topLeft() + point;
  Xdotool({"mousemove", Text(onScreen.x()), Text(onScreen.y())});
}

void Window::Click(QPoint point, Qt::MouseButton button) const {
  PointAt(point);
  Xdotool({"click", button == Qt::RightButton ? "3" : "1"});
}

void Window::DoubleClick(QPoint point) const {
  PointAt(point);
  Xdotool({"click", "--repeat", "2", "--delay", "40", "1"});
}

void Window::Drag(QPoint from, QPoint to) const {
  constexpr int kSteps = 5;
  const QPoint start = Geometry().topLeft() + from;
  PointAt(from);
  Xdotool({"mousedown", "1", "sleep", "0.2"});
  for (int step = 1; step <= kSteps; ++step) {
    const QPoint point = start + (to - from) * step / kSteps;
    Xdotool({"mousemove", Text(point.x()), Text(point.y()), "sleep", "0.05"});
  }
  Xdotool({"mouseup", "1"});
}

void Window::Press(const QString& keys) const {
  Activate();
  Xdotool(QStringList{"key", "--delay", "30"} + keys.split(' '));
}

void Window::Type(const QString& text) const {
  Activate();
  // Each character that the keyboard lacks is lent a key for a moment, and the program must keep up with that.
  const bool isAscii = text.toUtf8().size() == text.size();
  Xdotool({"type", "--delay", isAscii ? "20" : "400", "--", text});
}

QImage Window::Screenshot() const { return QGuiApplication::primaryScreen()->grabWindow(m_id.toULong()).toImage(); }

void Window::SaveScreenshot(const QString& name) const {
  QDir().mkpath(SCREENSHOT_FOLDER);
  Screenshot().save(QDir(SCREENSHOT_FOLDER).filePath(name + ".png"));
}

Program::Program(const QString& path, const QStringList& arguments, const QStringList& environment) {
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  for (const QString& entry : environment) variables.insert(entry.section('=', 0, 0), entry.section('=', 1));
  const QFileInfo file(path);
  m_process.setProcessEnvironment(variables);
  m_process.setWorkingDirectory(file.absolutePath());
  m_process.setProcessChannelMode(QProcess::ForwardedChannels);
  m_process.start(file.absoluteFilePath(), arguments);
  if (!m_process.waitForStarted()) throw std::runtime_error("cannot start " + path.toStdString());
}

Program::~Program() {
  m_process.kill();
  m_process.waitForFinished();
}

bool Program::IsRunning() { return m_process.state() == QProcess::Running && !m_process.waitForFinished(0); }

std::optional<int> Program::AwaitExit() {
  if (!WaitUntil([this] { return !IsRunning(); }) || m_process.exitStatus() != QProcess::NormalExit) return {};
  return m_process.exitCode();
}

DesktopTest::DesktopTest() : m_tree(INSTALLED_TREE) {
  const QString home = m_tree.Path("home");
  QDir().mkdir(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) qputenv(name, home.toUtf8());
}

}  // namespace support

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  qputenv("LC_ALL", "C.UTF-8");
  qputenv("SDL_AUDIODRIVER", "none");
  qputenv("QT_XCB_GL_INTEGRATION", "none");
  const support::XDesktop desktop;
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
