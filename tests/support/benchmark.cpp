#include "tests/support/benchmark.h"

#include <QWidget>

#include "platform/application.h"

namespace support {

void MeasureRepaint(benchmark::State& state, QWidget& window) {
  window.show();
  QApplication::processEvents();
  const QList<QWidget*> children = window.findChildren<QWidget*>();
  for ([[maybe_unused]] auto round : state) {
    // Left to itself, the window would paint around its opaque children.
    for (QWidget* child : children) child->update();
    window.repaint();
  }
  state.SetLabel("budget 4 ms");
}

}  // namespace support

int main(int argc, char** argv) {
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "none");
  const platform::Application application(argc, argv, "岚川", {});
  benchmark::RunSpecifiedBenchmarks();
}
