#include <QCheckBox>
#include <QSignalSpy>

#include "platform/bitmap_button.h"
#include "skinkit/tests/skin_test.h"

namespace skinkit {
namespace {

constexpr QPoint kOn{30, 40};
constexpr QPoint kOff{30, 70};

class SkinButtonTest : public SkinTest {
 protected:
  SkinButtonTest() {
    m_button.setGeometry(10, 30, 46, 22);
    m_other.setGeometry(70, 30, 30, 22);
    m_other.setFocus();
  }

  // Which of the picture's five strips the button shows.
  int Strip() { return qGreen(m_button.grab().toImage().pixel(1, 1)) / 10; }

  QPushButton m_button{&m_dialog};
  QPushButton m_other{&m_dialog};
  QSignalSpy m_clicks{&m_button, &QPushButton::clicked};
};

TEST_F(SkinButtonTest, KeepsTheCornersStretchesTheRestAndTakesTheShape) {
  ShowSkinned();
  ExpectPixels(m_button, {{{1, 2}, Pixel(kButton, 1, 2)},
                          {{42, 0}, Pixel(kButton, 6, 0)},
                          {{0, 21}, Pixel(kButton, 0, 9)},
                          {{45, 21}, Pixel(kButton, 9, 9)},
                          {{11, 1}, Pixel(kButton, 2, 1)},
                          {{12, 21}, Pixel(kButton, 3, 9)},
                          {{0, 5}, Pixel(kButton, 0, 3)},
                          {{45, 6}, Pixel(kButton, 9, 4)},
                          {{41, 20}, Pixel(kButton, 5, 8)}});
  EXPECT_EQ(m_button.mask(), QRegion(m_button.rect()) - QRect(0, 0, 1, 1));
  Click(m_button.pos());
  EXPECT_EQ(m_clicks.size(), 0);
}

TEST_F(SkinButtonTest, ShowsTheStripForItsState) {
  ShowSkinned();
  EXPECT_EQ(Strip(), 0);
  Point(kOn);
  EXPECT_EQ(Strip(), 3);
  Point(kOff);
  EXPECT_EQ(Strip(), 0);
  Press(kOn);
  EXPECT_EQ(Strip(), 1);
  Release(kOn);
  Point(kOff);
  EXPECT_EQ(Strip(), 3) << "it has the focus";
  m_button.setEnabled(false);
  EXPECT_EQ(Strip(), 2);
}

TEST_F(SkinButtonTest, ClicksOnceAndOnlyWhenReleasedOnIt) {
  ShowSkinned();
  Drag(kOn, kOff);
  EXPECT_EQ(m_clicks.size(), 0);
  Press(kOn);
  Point(kOff);
  Point(kOn);
  Release(kOn);
  EXPECT_EQ(m_clicks.size(), 1);
  DoubleClick(kOn);
  EXPECT_EQ(m_clicks.size(), 2);
  QTest::keyClick(&m_button, Qt::Key_Return);
  EXPECT_EQ(m_clicks.size(), 2);
  QTest::keyClick(&m_button, Qt::Key_Space);
  EXPECT_EQ(m_clicks.size(), 3);
  m_button.setEnabled(false);
  Click(kOn);
  EXPECT_EQ(m_clicks.size(), 3);
}

TEST_F(SkinButtonTest, WorksWithoutAPicture) {
  ChangeTheme("Bitmap=button.bmp", "");
  ShowSkinned();
  Press(kOn);
  EXPECT_TRUE(m_button.isDown());
  Release(kOn);
  EXPECT_EQ(m_clicks.size(), 1);
}

TEST_F(SkinButtonTest, OtherKindsOfButtonAreLeftAlone) {
  QCheckBox box(&m_dialog);
  platform::BitmapButton picture(QPixmap(8, 8), {}, &m_dialog);
  QDialog ownedWindow(&m_dialog);
  QPushButton foreign(&ownedWindow);
  m_other.setCheckable(true);
  m_skin.LoadDialogSkin(m_dialog, kTheme);
  for (const QWidget* button : std::initializer_list<QWidget*>{&box, &picture, &foreign, &m_other}) {
    EXPECT_EQ(GetSubclassWndMap().Lookup(button), nullptr);
  }
}

}  // namespace
}  // namespace skinkit
