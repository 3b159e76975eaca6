#pragma once

#include <gmock/gmock.h>

#include <QImage>
#include <QProcess>
#include <optional>

#include "tests/support/scratch_folder.h"
#include "tests/support/wait.h"

// For tests that use the installed programs as a player does: on a real desktop, by mouse and keyboard, judging by what
// the screen and the files show.
namespace support {

// A window on the desktop. Points are in its client area.
class Window {
 public:
  explicit Window(QString id) : m_id(std::move(id)) {}

  // Waits for a visible window whose title matches the regular expression, of the given process or of any. Throws if
  // none comes, which ends the test.
  static Window Await(const QString& title, qint64 processId = 0);
  static std::optional<Window> Find(const QString& title, qint64 processId = 0);

  QString Title() const;
  QRect Geometry() const;  // On the screen.
  bool IsVisible() const;

  void Activate() const;
  void MoveTo(QPoint topLeft) const;
  void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton) const;
  void DoubleClick(QPoint point) const;
  void Drag(QPoint from, QPoint to) const;

  // Keys by their X names, with spaces between: "Left Left ctrl+z Return".
  void Press(const QString& keys) const;
  void Type(const QString& text) const;

  QImage Screenshot() const;

  // Keeps a screenshot for people to look at, as screenshots/<name>.png in the build folder.
  void SaveScreenshot(const QString& name) const;

 private:
  void PointAt(QPoint point) const;

  QString m_id;
};

// A running program, killed at the latest when this object goes.
class Program {
 public:
  // Starts it in its own folder. `environment` holds further "NAME=value" entries.
  explicit Program(const QString& path, const QStringList& arguments = {}, const QStringList& environment = {});
  ~Program();

  Window AwaitWindow(const QString& title) const { return Window::Await(title, m_process.processId()); }
  std::optional<Window> FindWindow(const QString& title) const { return Window::Find(title, m_process.processId()); }
  bool IsRunning();

  // The exit status; nothing if the program crashes or does not end.
  std::optional<int> AwaitExit();

 private:
  QProcess m_process;
};

// Gives each test a copy of the installed tree as its current directory, and a home of its own. So a program is started
// as Program("sanq/sanq"), and its files are found as "sanq/score.snq".
class DesktopTest : public testing::Test {
 protected:
  DesktopTest();

  ScratchFolder m_tree;
};

}  // namespace support
