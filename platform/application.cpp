#include "platform/application.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/sprite.h"

namespace platform {
namespace {

// Holds work back until the application's first paint event has passed.
class FirstPaintGate : public QObject {
 public:
  static FirstPaintGate& Instance() {
    static auto* gate = new FirstPaintGate;
    return *gate;
  }

  void Add(QObject* owner, std::function<void()> work) {
    if (m_open) return work();
    m_waiting.emplace_back(owner, std::move(work));
  }

 private:
  FirstPaintGate() : QObject(qApp) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, this, &FirstPaintGate::Open);
    }
    return false;
  }

  void Open() {
    m_open = true;
    for (const auto& [owner, work] : std::exchange(m_waiting, {})) {
      if (owner) work();
    }
  }

  bool m_open = false;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
};

// Passes argc on, because this must happen before QApplication's constructor.
int& WithoutOpenGl(int& argc) {
  // Nothing here draws with OpenGL, and loading its drivers would double the time and memory of a start.
  setenv("QT_XCB_GL_INTEGRATION", "none", /*overwrite=*/0);
  return argc;
}

// The same look on every desktop, with buttons that are just their text.
class SuiteStyle : public QProxyStyle {
 public:
  SuiteStyle() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
  }
};

QPalette SuitePalette() {
  QPalette palette(kPaper.lighter(102), kPaper);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
    palette.setColor(role, kInk);
    palette.setColor(QPalette::Disabled, role, kFadedInk);
  }
  palette.setColor(QPalette::Base, kLightPaper);
  palette.setColor(QPalette::AlternateBase, kPaper);
  palette.setColor(QPalette::ToolTipBase, kLightPaper);
  palette.setColor(QPalette::Highlight, kJade);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, kRiverBlue);
  return palette;
}

}  // namespace

Application::Application(int& argc, char** argv, const QString& title, const QString& icon)
    : QApplication(WithoutOpenGl(argc), argv) {
  setApplicationName(title);
  setStyle(new SuiteStyle);
  setPalette(SuitePalette());
  setFont(TextFont(kDialogFontSize));
  if (!icon.isEmpty()) setWindowIcon(QIcon(SpritePath(icon)));

  auto* chinese = new QTranslator(this);
  if (chinese->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) installTranslator(chinese);

  FirstPaintGate::Instance();
}

int Application::Run() { return InitInstance() ? exec() : EXIT_FAILURE; }

void AfterFirstWindow(QObject* owner, std::function<void()> work) {
  FirstPaintGate::Instance().Add(owner, std::move(work));
}

}  // namespace platform
