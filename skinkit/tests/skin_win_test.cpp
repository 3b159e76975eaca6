#include <QFontMetrics>

#include "skinkit/frame_painter.h"
#include "skinkit/tests/skin_test.h"

namespace skinkit {
namespace {

using SkinWinTest = SkinTest;

constexpr QPoint kCaption{60, 20};
constexpr QPoint kCloseButton{106, 10};
constexpr QPoint kMaxButton{96, 10};
constexpr QPoint kMinButton{86, 10};

TEST_F(SkinWinTest, TilesEverySideToThePixel) {
  ShowSkinned();
  EXPECT_EQ(m_dialog.contentsRect(), QRect(4, 24, 110, 53));
  // For each side: the near end, both ends of the first copy, the next copy, the last of the middle, the far end.
  ExpectPixels(m_dialog, {{{4, 1}, Pixel(kTop, 0, 1)},
                          {{8, 1}, Pixel(kTop, 4, 1)},
                          {{17, 1}, Pixel(kTop, 13, 1)},
                          {{18, 23}, Pixel(kTop, 4, 23)},
                          {{109, 1}, Pixel(kTop, 5, 1)},
                          {{110, 1}, Pixel(kTop, 14, 1)},
                          {{113, 1}, Pixel(kTop, 17, 1)}});
  ExpectPixels(m_dialog, {{{1, 0}, Pixel(kLeft, 1, 0)},
                          {{3, 25}, Pixel(kLeft, 3, 25)},
                          {{0, 26}, Pixel(kLeft, 0, 5)},
                          {{0, 75}, Pixel(kLeft, 0, 12)},
                          {{0, 76}, Pixel(kLeft, 0, 26)},
                          {{0, 79}, Pixel(kLeft, 0, 29)}});
  ExpectPixels(m_dialog, {{{114, 0}, Pixel(kRight, 0, 0)},
                          {{119, 27}, Pixel(kRight, 5, 27)},
                          {{119, 28}, Pixel(kRight, 5, 25)},
                          {{119, 77}, Pixel(kRight, 5, 26)},
                          {{119, 78}, Pixel(kRight, 5, 28)}});
  ExpectPixels(m_dialog, {{{4, 77}, Pixel(kBottom, 0, 0)},
                          {{12, 77}, Pixel(kBottom, 8, 0)},
                          {{13, 79}, Pixel(kBottom, 2, 2)},
                          {{110, 77}, Pixel(kBottom, 8, 0)},
                          {{111, 77}, Pixel(kBottom, 9, 0)},
                          {{112, 77}, Pixel(kBottom, 10, 0)},
                          {{113, 77}, Pixel(kBottom, 4, 0)}});
}

TEST_F(SkinWinTest, ShowsItsIconAndCaptionAndTurnsInactive) {
  QPixmap icon(16, 16);
  icon.fill(Qt::green);
  m_dialog.setWindowIcon(icon);
  ShowSkinned();
  m_dialog.setWindowTitle("███");
  ExpectPixels(m_dialog, {{{4, 5}, 0xFF00FF00}, {{19, 20}, 0xFF00FF00}, {{27, 12}, 0xFFFFFFFF}});

  QWidget other;
  support::Show(other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ExpectPixels(m_dialog, {{{4, 1}, Pixel(kTop, 0, 25)},
                          {{0, 26}, Pixel(kLeft, 4, 5)},
                          {{114, 0}, Pixel(kRight, 6, 0)},
                          {{4, 77}, Pixel(kBottom, 0, 3)},
                          {{27, 12}, 0xFFFFFF00}});
}

TEST_F(SkinWinTest, ALongCaptionEndsAfterAWholeWord) {
  const QFontMetrics metrics(m_dialog.font());
  const int width = metrics.horizontalAdvance("mist over ri...");
  EXPECT_EQ(ElideAfterWord("mist over rivers and hills", metrics, width), "mist over...");
  EXPECT_EQ(ElideAfterWord("mist over", metrics, width), "mist over");
  EXPECT_EQ(ElideAfterWord("岚川游戏大厅", metrics, metrics.horizontalAdvance("岚川游...")), "岚川游...");
}

TEST_F(SkinWinTest, TheKeyColourShapesTheWindowOnlyIfTheThemeSaysSo) {
  ShowSkinned();
  m_dialog.resize(150, 90);
  EXPECT_EQ(m_dialog.mask(), QRegion(0, 0, 150, 90) - QRect(0, 0, 1, 1));
  ExpectPixels(m_dialog, {{{134, 6}, Pixel(kTop, 10, 6)}});

  ChangeTheme("UsesTran=1", "");
  ShowSkinned();
  EXPECT_TRUE(m_dialog.mask().isEmpty());
  ExpectPixels(m_dialog, {{{0, 0}, kMagenta.rgb()}, {{134, 6}, kMagenta.rgb()}});
}

TEST_F(SkinWinTest, HitTest) {
  struct Case {
    QPoint point;
    Hit sizable;
    Hit fixed;  // And without minimize and maximize boxes.
  };
  const Case cases[]{
      {{104, 6}, Hit::CloseButton, Hit::CloseButton},
      {{111, 13}, Hit::CloseButton, Hit::CloseButton},
      {{112, 13}, Hit::Caption, Hit::Caption},
      {kMinButton, Hit::MinButton, Hit::Caption},
      {kMaxButton, Hit::MaxButton, Hit::Caption},
      {{4, 5}, Hit::SystemMenu, Hit::SystemMenu},
      {{19, 20}, Hit::SystemMenu, Hit::SystemMenu},
      {{20, 20}, Hit::Caption, Hit::Caption},
      {{3, 23}, Hit::TopLeft, Hit::Client},
      {{114, 23}, Hit::TopRight, Hit::Client},
      {{3, 77}, Hit::BottomLeft, Hit::Client},
      {{114, 77}, Hit::BottomRight, Hit::Client},
      {{3, 24}, Hit::Left, Hit::Client},
      {{114, 76}, Hit::Right, Hit::Client},
      {{4, 77}, Hit::Bottom, Hit::Client},
      {{60, 2}, Hit::Top, Hit::Client},
      {{60, 3}, Hit::Client, Hit::Client},
      {{60, 5}, Hit::Caption, Hit::Caption},
      {{4, 24}, Hit::Client, Hit::Client},
      {{113, 76}, Hit::Client, Hit::Client},
  };
  ShowSkinned();
  QDialog fixed;
  fixed.setFixedSize(m_dialog.size());
  DialogSkin fixedSkin;
  fixedSkin.LoadDialogSkin(fixed, kTheme);
  support::Show(fixed);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x() << ", " << c.point.y());
    EXPECT_EQ(m_frame.OnNcHitTest(c.point), c.sizable);
    EXPECT_EQ(fixedSkin.Frame().OnNcHitTest(c.point), c.fixed);
  }
}

TEST_F(SkinWinTest, ATitleButtonFollowsTheMouseAndActsWhereItIsReleased) {
  ShowSkinned();
  ExpectPixels(m_dialog, {{kCloseButton, Pixel(kClose, 2, 4)}, {kMinButton, Pixel(kMinimize, 2, 4)}});
  Point(kCloseButton);
  ExpectPixels(m_dialog, {{kCloseButton, Pixel(kClose, 18, 4)}, {kMaxButton, Pixel(kMaximize, 2, 4)}});
  Press(kCloseButton);
  ExpectPixels(m_dialog, {{kCloseButton, Pixel(kClose, 10, 4)}});
  Release(kCaption);
  EXPECT_TRUE(m_dialog.isVisible());
  Click(kCloseButton);
  EXPECT_FALSE(m_dialog.isVisible());
}

TEST_F(SkinWinTest, DraggingMovesAndSizesDownToTheThemesLeast) {
  ShowSkinned();
  Drag(kCaption, kCaption + QPoint(30, -10));
  EXPECT_EQ(m_dialog.geometry(), QRect(230, 90, 120, 80));
  Drag({118, 78}, {128, 98});
  EXPECT_EQ(m_dialog.geometry(), QRect(230, 90, 130, 100));
  Drag({2, 10}, {125, 95});
  EXPECT_EQ(m_dialog.geometry(), QRect(320, 140, 40, 50));

  Point({1, 30});
  EXPECT_EQ(m_dialog.cursor().shape(), Qt::SizeHorCursor);
  Point({20, 30});
  EXPECT_EQ(m_dialog.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SkinWinTest, MaximizesMinimizesAndComesBack) {
  ShowSkinned();
  const QRect normal = m_dialog.geometry();
  const QRect workArea = GetWorkArea(m_dialog);
  const QPoint toTheRight(workArea.width() - normal.width(), 0);
  DoubleClick(kCaption);
  Drag(kCaption, kCaption + QPoint(30, 0));
  Drag({1, 50}, {30, 50});
  EXPECT_EQ(m_dialog.geometry(), workArea);
  ExpectPixels(m_dialog, {{kMaxButton + toTheRight, Pixel(kRestore, 2, 2)}});

  Click(kMinButton + toTheRight);
  EXPECT_TRUE(m_dialog.isMinimized());
  m_dialog.showNormal();
  EXPECT_EQ(m_frame.State(), SkinWinState::Maximized);

  Click(kMaxButton + toTheRight);
  EXPECT_EQ(m_dialog.geometry(), normal);
}

TEST_F(SkinWinTest, AFixedWindowIgnoresADoubleClickButNotItsMaximizeButton) {
  m_dialog.setFixedSize(m_dialog.size());
  ShowSkinned();
  DoubleClick(kCaption);
  EXPECT_EQ(m_dialog.width(), 120);
  Click(kMaxButton);
  EXPECT_EQ(m_dialog.geometry(), GetWorkArea(m_dialog));
}

TEST_F(SkinWinTest, TheWindowsOwnSystemMenuOpensFromTheFrameAndCommandsIt) {
  auto* menu = new platform::SystemMenu(&m_dialog);
  ShowSkinned();
  const QRect normal = m_dialog.geometry();
  const auto choose = [&](Qt::Key key) {
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, key);
  };
  Click({10, 10});
  choose(Qt::Key_X);
  EXPECT_EQ(m_frame.State(), SkinWinState::Maximized);
  Click(kCaption, Qt::RightButton);
  choose(Qt::Key_R);
  EXPECT_EQ(m_dialog.geometry(), normal);
}

TEST_F(SkinWinTest, OnTheFrameOnlyTheCaptionAnswersARightClick) {
  ShowSkinned();
  const auto* menu = m_dialog.findChild<QMenu*>();
  for (const QPoint point : {kCloseButton, QPoint(1, 50)}) {
    Click(point, Qt::RightButton);
    ASSERT_FALSE(menu->isVisible());
  }
  Click(kCaption, Qt::RightButton);
  EXPECT_TRUE(menu->isVisible());
}

}  // namespace
}  // namespace skinkit
