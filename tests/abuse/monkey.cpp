// A Qt plug-in that sends the program it is loaded into seeded random clicks and keys, and then ends it.
//
//   QT_PLUGIN_PATH=build/check/plugins QT_QPA_GENERIC_PLUGINS=monkey:SEED:INPUTS PROGRAM
//
// However the program ends, it prints "monkey sent N".

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstdio>

#include "common/rules/random.h"

namespace {

constexpr int kPauseMs = 3;  // Lets the games' own timers have a turn.
constexpr std::array kKeys{Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down,      Qt::Key_Space, Qt::Key_Return,
                           Qt::Key_Tab,    Qt::Key_F1,    Qt::Key_F2,  Qt::Key_F3,        Qt::Key_F4,    Qt::Key_F5,
                           Qt::Key_Delete, Qt::Key_F6,    Qt::Key_F12, Qt::Key_Backspace, Qt::Key_Minus};

class Monkey : public QObject {
  Q_OBJECT

 public:
  Monkey(std::uint32_t seed, int inputs) : m_random(seed), m_inputs(inputs) {
    for (const char* scheme : {"http", "https", "mailto", "file"})
      QDesktopServices::setUrlHandler(scheme, this, "Ignore");
    ScheduleStep();
  }

  ~Monkey() override {
    for (const char* scheme : {"http", "https", "mailto", "file"}) QDesktopServices::unsetUrlHandler(scheme);
    std::printf("monkey sent %d\n", m_sent);
  }

 public slots:
  void Ignore(const QUrl& /*url*/) {}

 private:
  // Each step has a timer of its own, started before the input, because an input may not return until a dialog closes.
  void ScheduleStep() { QTimer::singleShot(kPauseMs, this, &Monkey::Step); }

  void Step() {
    ScheduleStep();
    if (m_pressed) return Release();
    QWidget* window = ChooseWindow();
    if (m_sent >= m_inputs) return Finish(window);
    if (!window) return;

    // A file dialog could reach files that are not the test's.
    if (auto* files = qobject_cast<QFileDialog*>(window)) return files->reject();
    ++m_sent;
    if (window->windowType() != Qt::Popup) window->activateWindow();
    OneIn(3) ? Type(*window) : Press(*window);
  }

  static void Finish(QWidget* window) {
    if (window && (window->isModal() || window->windowType() == Qt::Popup)) {
      window->close();
    } else {
      QCoreApplication::exit(0);
    }
  }

  QWidget* ChooseWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([](QWidget* window) { return !window->isVisible() || window->windowType() == Qt::ToolTip; });
    return windows.isEmpty() ? nullptr : Pick(windows);
  }

  void Type(QWidget& window) {
    const bool isMain = !window.parentWidget();
    if (OneIn(isMain ? 500 : 10)) return QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    if (!OneIn(4)) return QTest::keyClick(window.windowHandle(), Pick(kKeys));
    const auto key = static_cast<Qt::Key>(OneIn(2) ? Qt::Key_A + m_random.Below(26) : Qt::Key_0 + m_random.Below(10));
    constexpr std::array kModifiers{Qt::NoModifier, Qt::NoModifier, Qt::ControlModifier, Qt::AltModifier};
    QTest::keyClick(window.windowHandle(), key, Pick(kModifiers));
  }

  void Press(QWidget& window) {
    m_point = ChoosePoint(window);
    m_button = OneIn(25) ? Qt::RightButton : Qt::LeftButton;
    m_pressed = window.windowHandle();
    QTest::mousePress(m_pressed, m_button, {}, m_point);
  }

  void Release() {
    QWindow* window = std::exchange(m_pressed, nullptr);
    QTest::mouseRelease(window, m_button, {}, OneIn(10) ? NearLastPoint(window->size()) : m_point);
  }

  // Blind clicks would seldom hit a button, or two neighbouring pieces.
  QPoint ChoosePoint(QWidget& window) {
    if (OneIn(3)) return NearLastPoint(window.size());
    QWidgetList parts = window.findChildren<QWidget*>();
    parts.removeIf([&](QWidget* part) { return !part->isVisible() || part->window() != &window; });
    QWidget* part = !parts.isEmpty() && OneIn(window.parentWidget() ? 2 : 10) ? Pick(parts) : &window;
    return part->mapTo(&window, QPoint(m_random.Below(part->width() + 1), m_random.Below(part->height() + 1)));
  }

  QPoint NearLastPoint(QSize bounds) {
    const QPoint point = m_point + QPoint(m_random.Below(141) - 70, m_random.Below(141) - 70);
    return {std::clamp(point.x(), 1, bounds.width() - 1), std::clamp(point.y(), 1, bounds.height() - 1)};
  }

  bool OneIn(int count) { return m_random.Below(count) == 0; }

  template <typename List>
  typename List::value_type Pick(const List& list) {
    return list[m_random.Below(static_cast<int>(list.size()))];
  }

  common::Random m_random;
  int m_inputs;
  int m_sent = 0;
  QPointer<QWindow> m_pressed;
  Qt::MouseButton m_button = Qt::LeftButton;
  QPoint m_point;
};

}  // namespace

class MonkeyPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "monkey.json")

 public:
  QObject* create(const QString& /*name*/, const QString& options) override {
    qputenv("QT_QPA_GENERIC_PLUGINS", "monkey:0:0");  // Programs that this one starts end at once.
    return new Monkey(options.section(':', 0, 0).toUInt(), options.section(':', 1, 1).toInt());
  }
};

#include "monkey.moc"
