#pragma once

#include <QPushButton>

#include "skinkit/dialog_skin.h"
#include "skinkit/tests/small_theme.h"
#include "tests/support/window_test.h"

namespace skinkit {

// A sizable 120 x 80 window with every title button, and the small theme in "skin". Its borders are 4 on the left, 24
// at the top, 6 on the right and 3 at the bottom.
class SkinTest : public testing::Test {
 protected:
  static constexpr auto kTheme = "Skin\\theme.ini";

  struct Expected {
    QPoint point;
    QRgb pixel;
  };

  SkinTest() {
    QDir().mkdir("skin");
    WriteSmallThemePictures(QDir("skin"));
    support::PutFile(kTheme, support::FileBytes(SOURCE_FOLDER "/tests/themes/small.ini"));
    m_dialog.setWindowTitle(" ");
    m_dialog.setGeometry(200, 100, 120, 80);
  }

  static void ChangeTheme(const QByteArray& from, const QByteArray& to) {
    QByteArray text = support::FileBytes(kTheme);
    ASSERT_TRUE(text.contains(from)) << from.toStdString();
    support::PutFile(kTheme, text.replace(from, to));
  }

  static void ExpectPixels(QWidget& widget, std::initializer_list<Expected> cases) {
    const QImage image = widget.grab().toImage();
    for (const auto& [point, pixel] : cases) {
      EXPECT_EQ(image.pixelColor(point).name(), QColor(pixel).name()) << "at " << point.x() << ", " << point.y();
    }
  }

  void ShowSkinned() {
    m_skin.LoadDialogSkin(m_dialog, kTheme);
    support::Show(m_dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
  }

  // These go through the window, so that it picks the widget as it does for a real mouse.
  void Point(QPoint point) { QTest::mouseMove(m_dialog.windowHandle(), point); }
  void Press(QPoint point) { QTest::mousePress(m_dialog.windowHandle(), Qt::LeftButton, {}, point); }
  void Release(QPoint point) { QTest::mouseRelease(m_dialog.windowHandle(), Qt::LeftButton, {}, point); }
  void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(m_dialog.windowHandle(), button, {}, point);
  }
  void DoubleClick(QPoint point) { QTest::mouseDClick(m_dialog.windowHandle(), Qt::LeftButton, {}, point); }

  void Drag(QPoint from, QPoint to) {
    const QPoint end = m_dialog.mapToGlobal(to);
    Point(from);
    Press(from);
    Point(to);
    Release(m_dialog.mapFromGlobal(end));
  }

  support::ScratchFolder m_folder;
  QDialog m_dialog{nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowMinMaxButtonsHint};
  DialogSkin m_skin;
  CSkinWin& m_frame = m_skin.Frame();
};

}  // namespace skinkit
