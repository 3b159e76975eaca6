#pragma once

#include <QDir>
#include <QImage>
#include <array>

// The pictures of themes/small.ini. Every pixel's colour tells which picture it is from, and from where in it.
namespace skinkit {

enum Source { kTop = 1, kLeft, kRight, kBottom, kClose, kMaximize, kRestore, kMinimize, kButton };

constexpr QRgb Pixel(Source source, int x, int y) { return qRgb(source * 10, x, y); }

inline void WriteSmallThemePictures(const QDir& folder) {
  struct Picture {
    const char* name;
    Source source;
    QSize size;
    int keyEvery;  // Magenta is in the top row, in every so many columns from the first.
  };
  constexpr std::array<Picture, 9> kPictures{{
      {"top.bmp", kTop, {20, 48}, 0},
      {"left.bmp", kLeft, {8, 30}, 4},
      {"right.bmp", kRight, {12, 30}, 0},
      {"bottom.bmp", kBottom, {12, 6}, 0},
      {"close.bmp", kClose, {24, 8}, 8},
      {"maximize.bmp", kMaximize, {24, 8}, 0},
      {"restore.bmp", kRestore, {24, 8}, 0},
      {"minimize.bmp", kMinimize, {24, 8}, 0},
      {"button.bmp", kButton, {50, 10}, 10},
  }};
  for (const Picture& picture : kPictures) {
    QImage image(picture.size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const bool isKey = y == 0 && picture.keyEvery > 0 && x % picture.keyEvery == 0;
        image.setPixel(x, y, isKey ? qRgb(255, 0, 255) : Pixel(picture.source, x, y));
      }
    }
    image.save(folder.filePath(picture.name));
  }
}

}  // namespace skinkit
