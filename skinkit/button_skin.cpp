#include "skinkit/button_skin.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "skinkit/theme_file.h"

namespace skinkit {
namespace {

constexpr auto kButtons = "Buttons";
constexpr int kStrips = 5;

struct Face {
  int strip;
  Qt::GlobalColor outline;  // Shows only where the picture is too small to cover it.
};

// By ButtonFaceState.
constexpr std::array<Face, 5> kFaces{{{0, Qt::blue}, {3, Qt::green}, {1, Qt::red}, {3, Qt::yellow}, {2, Qt::yellow}}};

// The piece in `column` and `row`, each 0 to 2, of the nine into which the margins cut `whole`.
QRect GridPiece(const QRect& whole, const QMargins& margins, int column, int row) {
  const std::array xs{0, margins.left(), whole.width() - margins.right(), whole.width()};
  const std::array ys{0, margins.top(), whole.height() - margins.bottom(), whole.height()};
  return {whole.x() + xs[column], whole.y() + ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

bool CButtonSkin::LoadSkin(const QString& themeFile) {
  const ThemeFile file(themeFile);
  CMyBitmap picture;
  if (!picture.LoadFile(file.PicturePath(kButtons, "Bitmap"))) return false;
  m_bmp = picture;

  const auto margin = [&](const char* key, int room) {
    return std::clamp(file.Number(kButtons, key), 0, std::max(0, room - 1));
  };
  const int stripWidth = m_bmp.GetWidth() / kStrips;
  const int left = margin("LeftWidth", stripWidth);
  const int top = margin("TopHeight", m_bmp.GetHeight());
  m_margins = {left, top, margin("RightWidth", stripWidth - left), margin("BottomHeight", m_bmp.GetHeight() - top)};
  m_nTrans = file.Number(kButtons, "Trans");
  return true;
}

void CButtonSkin::DrawState(QPainter& painter, QSize size, ButtonFaceState state) const {
  const Face& face = kFaces[static_cast<std::size_t>(state)];
  painter.setPen(face.outline);
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);

  const int left = m_bmp.GetWidth() * face.strip / kStrips;
  const int right = m_bmp.GetWidth() * (face.strip + 1) / kStrips;
  DrawStretched(painter, size, {left, 0, right - left, m_bmp.GetHeight()});
}

void CButtonSkin::DrawStretched(QPainter& painter, QSize size, const QRect& strip) const {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      m_bmp.StretchDraw(painter, GridPiece({{}, size}, m_margins, column, row),
                        GridPiece(strip, m_margins, column, row));
    }
  }
}

}  // namespace skinkit
