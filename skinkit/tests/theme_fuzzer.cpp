#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>

#include "skinkit/button_skin.h"
#include "skinkit/frame_painter.h"
#include "skinkit/tests/small_theme.h"
#include "skinkit/theme_file.h"

namespace skinkit {
namespace {

QString WriteTheme(const QByteArray& text) {
  static const QTemporaryDir kFolder;
  QFile file(kFolder.filePath("theme.ini"));
  if (!file.exists()) WriteSmallThemePictures(kFolder.path());
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) std::abort();
  return file.fileName();
}

void DrawEverything(const QString& path, QSize size) {
  QImage canvas(size, QImage::Format_RGB32);
  QPainter painter(&canvas);
  if (CButtonSkin skin; skin.LoadSkin(path)) skin.DrawState(painter, size, ButtonFaceState::Pressed);

  const std::optional<FrameTheme> theme = FrameTheme::Load(ThemeFile(path));
  if (!theme) return;
  const FrameLayout layout{*theme, size, true, true, true, size.width() % 2 == 0};
  PaintFrame(painter, layout, {size.height() % 2 == 0, Hit::CloseButton, layout.HitTest({size.width() - 20, 9})});
  if (!(GetFrameRegion(layout) - canvas.rect()).isEmpty()) std::abort();
}

}  // namespace
}  // namespace skinkit

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(*argc, *argv);
  return 0;
}

// Any theme.ini can be drawn at any size, and gives a shape that lies within the window.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QSize window(1 + static_cast<int>(size % 97), 1 + static_cast<int>(size % 61));
  skinkit::DrawEverything(skinkit::WriteTheme(text), window);
  return 0;
}
