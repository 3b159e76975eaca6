#include <QFile>

#include "platform/gbk.h"
#include "skinkit/tests/skin_test.h"
#include "skinkit/theme_file.h"

namespace skinkit {
namespace {

using ThemeTest = SkinTest;

TEST_F(ThemeTest, ReadsColours) {
  const std::pair<QByteArray, QColor> cases[]{{"255 0 255", kMagenta},
                                              {"255  7 9", {255, 0, 7}},
                                              {"300 -1", {44, 255, 0}},
                                              {"1 2 3\xB0", {1, 2, 3}},
                                              {"", Qt::cyan}};
  for (const auto& [value, colour] : cases) {
    support::PutFile(kTheme, "[s]\r\nk=" + value);
    EXPECT_EQ(ThemeFile(kTheme).ReadIniColor("s", "k", Qt::cyan).name(), colour.name()) << value.toStdString();
  }
}

TEST_F(ThemeTest, FindsAPictureWhoseNameHasABackslashAsASecondByte) {
  const QByteArray name = "\x95\x5C.bmp";
  ASSERT_TRUE(QFile::rename("skin/right.bmp", "skin/" + platform::FromGbk(name.toStdString())));
  ChangeTheme("right.bmp", name);
  EXPECT_TRUE(m_frame.LoadSkin(kTheme));
}

TEST_F(ThemeTest, WhatIsTransparentInAPictureIsBlackAndTheKeyColourIsNoPartOfItsRegion) {
  QImage picture(4, 2, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  picture.setPixel(1, 0, 0);
  picture.setPixel(0, 1, 0);
  picture.save("holes.png");

  CMyBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFile("holes.png"));
  EXPECT_EQ(bitmap.CreateRegion(Qt::black), QRegion(0, 0, 1, 1) + QRect(2, 0, 2, 1) + QRect(1, 1, 3, 1));
  EXPECT_FALSE(bitmap.LoadPictureFile("skin/top.bmp", Qt::black));
  EXPECT_EQ(bitmap.GetWidth(), 4);
}

TEST_F(ThemeTest, AMissingOrDamagedFileLeavesThePlainFrame) {
  for (const char* file : {kTheme, "skin/bottom.bmp", "skin/restore.bmp"}) {
    const QByteArray whole = support::FileBytes(file);
    for (const QByteArray& damaged : {QByteArray(), whole.first(60), QByteArray(200, '\xB7')}) {
      support::PutFile(file, whole);
      ShowSkinned();
      ASSERT_TRUE(m_dialog.windowFlags().testFlag(Qt::FramelessWindowHint));

      support::PutFile(file, damaged);
      m_skin.LoadDialogSkin(m_dialog, kTheme);
      EXPECT_FALSE(m_dialog.windowFlags().testFlag(Qt::FramelessWindowHint)) << file;
      EXPECT_EQ(m_dialog.contentsRect(), m_dialog.rect());
      EXPECT_TRUE(m_dialog.mask().isEmpty());
      EXPECT_TRUE(m_dialog.isVisible());
    }
    support::PutFile(file, whole);
  }
}

TEST_F(ThemeTest, AbsurdNumbersStillGiveAWholeFrameAndButton) {
  QPushButton button(&m_dialog);
  button.setGeometry(10, 30, 40, 20);
  const QString original = support::FileBytes(kTheme);
  for (const char* number : {"0", "-5", "1", "500", "99999999999", "-99999999999"}) {
    SCOPED_TRACE(number);
    const QRegularExpression sizes(R"((Height|Width|ImgCount|Shift)=\d+)");
    support::PutFile(kTheme, QString(original).replace(sizes, QString("\\1=") + number).toUtf8());
    ShowSkinned();
    const QImage image = m_dialog.grab().toImage();
    const std::pair<QPoint, Source> places[]{
        {{60, 22}, kTop}, {{1, 50}, kLeft}, {{118, 50}, kRight}, {{60, 78}, kBottom}, {{30, 40}, kButton}};
    for (const auto& [point, source] : places) EXPECT_EQ(qRed(image.pixel(point)), qRed(Pixel(source, 0, 0)));
  }
}

}  // namespace
}  // namespace skinkit
