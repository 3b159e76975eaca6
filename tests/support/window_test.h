#pragma once

#include <gmock/gmock.h>

#include <QDialog>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "tests/support/scratch_folder.h"
#include "tests/support/wait.h"

// For tests of windows inside the test's own process, off screen and without a sound device.
namespace support {

// Shows the window and waits until it has been painted.
void Show(QWidget& window);

// Clicks the visible button with this text, tool tip or object name.
void ClickButton(QWidget& window, const QString& label);

// Triggers the enabled action with this text.
void TriggerAction(QWidget& window, const QString& text);

// A key as from the keyboard: to the open menu, or else to whatever in the window has the focus.
void Type(QWidget& window, QKeyCombination key);

// Bytes of a file, and the reverse; a failure fails the test.
QByteArray FileBytes(const QString& path);
void PutFile(const QString& path, const QByteArray& bytes);

// What a painter leaves behind for whoever draws with it next.
struct PainterState {
  explicit PainterState(const QPainter& painter);
  bool operator==(const PainterState&) const = default;

  QPainter::RenderHints hints;
  QPen pen;
  QBrush brush;
  QFont font;
  QTransform transform;
  bool clipping;
  QRegion clip;
  QPainter::CompositionMode composition;
  qreal opacity;
};

void PrintTo(const PainterState& state, std::ostream* out);

// Has `paint` draw on an image of this size, and fails the test unless it leaves the painter as it found it.
void ExpectPainterKept(QSize size, const std::function<void(QPainter&)>& paint);

// Plays the user's part in modal dialogs. Say beforehand which ones will open, in order: any other fails the test, and
// so does one that never opens.
class DialogScript {
 public:
  DialogScript();
  ~DialogScript();

  // `answer` must close the dialog.
  void Expect(const QString& caption, std::function<void(QDialog&)> answer);

  // A message box with this text, answered with the button at `button` from the first (确定 or 是).
  void ExpectMessage(const QString& caption, const QString& text, int button = 0);

  bool IsFinished() const { return m_steps.empty(); }

 private:
  struct Step {
    QString caption;
    std::function<void(QDialog&)> answer;
  };

  void LookForDialog();
  void Answer(QDialog& dialog);

  std::deque<Step> m_steps;
  QList<QPointer<QDialog>> m_answering;
  QTimer m_timer;
};

}  // namespace support
