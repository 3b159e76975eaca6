#include "tests/support/window_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>

#include "platform/application.h"
#include "platform/files.h"

namespace support {

void Show(QWidget& window) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  QTest::qWait(1);
}

void ClickButton(QWidget& window, const QString& label) {
  for (auto* button : window.findChildren<QAbstractButton*>()) {
    if (button->isVisible() && QStringList{button->text(), button->toolTip(), button->objectName()}.contains(label)) {
      return QTest::mouseClick(button, Qt::LeftButton);
    }
  }
  ADD_FAILURE() << "no button " << label.toStdString();
}

void TriggerAction(QWidget& window, const QString& text) {
  for (auto* action : window.findChildren<QAction*>()) {
    if (action->isEnabled() && action->text() == text) return action->trigger();
  }
  ADD_FAILURE() << "no enabled action " << text.toStdString();
}

void Type(QWidget& window, QKeyCombination key) {
  QTest::keyClick(window.windowHandle(), key.key(), key.keyboardModifiers());
  QCoreApplication::processEvents();  // Which the keyboard leaves time for.
}

QByteArray FileBytes(const QString& path) {
  const std::optional<QByteArray> bytes = platform::ReadFile(path);
  EXPECT_TRUE(bytes) << "cannot read " << path.toStdString();
  return bytes.value_or("");
}

void PutFile(const QString& path, const QByteArray& bytes) {
  EXPECT_TRUE(platform::RewriteFile(path, bytes)) << "cannot write " << path.toStdString();
}

PainterState::PainterState(const QPainter& painter)
    : hints(painter.renderHints()),
      pen(painter.pen()),
      brush(painter.brush()),
      font(painter.font()),
      transform(painter.transform()),
      clipping(painter.hasClipping()),
      clip(painter.clipRegion()),
      composition(painter.compositionMode()),
      opacity(painter.opacity()) {}

void PrintTo(const PainterState& state, std::ostream* out) {
  const QTransform& t = state.transform;
  *out << "hints " << state.hints.toInt() << ", pen " << state.pen.color().name().toStdString() << " "
       << state.pen.widthF() << ", brush " << state.brush.color().name().toStdString() << " " << state.brush.style()
       << ", font " << state.font.toString().toStdString() << ", transform " << t.m11() << " " << t.m12() << " "
       << t.m21() << " " << t.m22() << " " << t.dx() << " " << t.dy() << ", clip " << state.clipping << " "
       << state.clip.rectCount() << ", composition " << state.composition << ", opacity " << state.opacity;
}

void ExpectPainterKept(QSize size, const std::function<void(QPainter&)>& paint) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::red, 2));
  painter.setBrush(Qt::blue);
  painter.setFont(QFont("serif", 7));
  const PainterState before(painter);
  paint(painter);
  EXPECT_EQ(PainterState(painter), before);
}

DialogScript::DialogScript() {
  m_timer.callOnTimeout([this] { LookForDialog(); });
  m_timer.start(5);
}

DialogScript::~DialogScript() {
  for (const Step& step : m_steps) ADD_FAILURE() << "dialog never opened: " << step.caption.toStdString();
}

void DialogScript::Expect(const QString& caption, std::function<void(QDialog&)> answer) {
  m_steps.push_back({caption, std::move(answer)});
}

void DialogScript::ExpectMessage(const QString& caption, const QString& text, int button) {
  Expect(caption, [text, button](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    EXPECT_EQ(box ? box->text() : "not a message box", text);
    box ? box->buttons().at(button)->click() : dialog.reject();
  });
}

void DialogScript::LookForDialog() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || m_answering.contains(dialog)) return;
  m_answering.append(dialog);
  // Not from here: an answer may open the next dialog, and a timer does not fire while its own handler runs.
  QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
}

void DialogScript::Answer(QDialog& dialog) {
  const QPointer<QDialog> answered(&dialog);
  if (m_steps.empty() || m_steps.front().caption != dialog.windowTitle()) {
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    ADD_FAILURE() << "unexpected dialog " << (dialog.windowTitle() + ' ' + (box ? box->text() : "")).toStdString();
    dialog.reject();
  } else {
    const Step step = m_steps.front();
    m_steps.pop_front();
    step.answer(dialog);
  }
  m_answering.removeAll(answered);
}

}  // namespace support

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "none");
  const platform::Application application(argc, argv, "岚川", {});
  return RUN_ALL_TESTS();
}
