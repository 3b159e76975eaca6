#include "gomoku/ui/board_export.h"

#include <QPainter>
#include <span>

#include "common/rules/little_endian.h"
#include "gomoku/ui/board_drawing.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/text_file.h"

namespace gomoku {
namespace {

constexpr std::array<std::uint32_t, 2> kTwoColours{0x000000, 0xFFFFFF};
constexpr std::array<std::uint32_t, 16> kSixteenColours{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                        0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                        0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// A kind of BMP file, and where in its palette the colours of the drawing go. Black is entry 0.
struct BmpFormat {
  int bitsPerPixel;
  std::span<const std::uint32_t> palette;
  int blue;
  int yellow;
  int white;

  int EntryFor(QRgb colour) const {
    if (colour == qRgb(0, 0, 255)) return blue;
    if (colour == qRgb(255, 255, 0)) return yellow;
    return colour == qRgb(255, 255, 255) ? white : 0;
  }
};
constexpr BmpFormat kOneBit{1, kTwoColours, 1, 0, 1};
constexpr BmpFormat kFourBits{4, kSixteenColours, 12, 11, 15};

std::vector<std::uint8_t> BmpHeaders(const BmpFormat& format, std::uint32_t side, std::uint32_t imageSize) {
  constexpr std::uint32_t kInfoHeaderSize = 40;
  constexpr std::uint32_t kPixelsPerMetre = 3780;
  const auto colours = static_cast<std::uint32_t>(format.palette.size());
  const std::uint32_t pixelsAt = 14 + kInfoHeaderSize + 4 * colours;

  std::vector<std::uint8_t> file{'B', 'M'};
  for (const std::uint32_t field : {pixelsAt + imageSize, 0U, pixelsAt, kInfoHeaderSize, side, side}) {
    common::AppendLittleEndian(file, field);
  }
  common::AppendLittleEndian(file, 1, 2);  // Planes.
  common::AppendLittleEndian(file, format.bitsPerPixel, 2);
  for (const std::uint32_t field : {0U, imageSize, kPixelsPerMetre, kPixelsPerMetre, colours, colours}) {
    common::AppendLittleEndian(file, field);
  }
  for (const std::uint32_t colour : format.palette) common::AppendLittleEndian(file, colour);
  return file;
}

std::vector<std::uint8_t> EncodeSquare(const QImage& picture, const BmpFormat& format) {
  const int side = picture.width();
  const int rowSize = (side * format.bitsPerPixel + 31) / 32 * 4;
  std::vector<std::uint8_t> file = BmpHeaders(format, side, rowSize * side);
  for (int y = side - 1; y >= 0; --y) {
    const std::size_t rowStart = file.size();
    file.resize(rowStart + rowSize);
    for (int x = 0; x < side; ++x) {
      const int bit = x * format.bitsPerPixel;
      file[rowStart + bit / 8] |= format.EntryFor(picture.pixel(x, y)) << (8 - format.bitsPerPixel - bit % 8);
    }
  }
  return file;
}

QChar Crossing(Cell cell) {
  const auto third = [](int line) { return line == 0 ? 0 : line < kBoardSize - 1 ? 1 : 2; };
  return QStringView(u"┏┯┓┠┼┨┗┷┛")[3 * third(cell.row) + third(cell.column)];
}

}  // namespace

bool BoardExport::Write(const QString& path, ExportMode mode, int cellSize) const {
  if (mode == ExportMode::Text) return platform::WriteTextFile(path, platform::ToGbk(Text()));
  const QImage picture = Picture(cellSize);
  return !picture.isNull() &&
         platform::RewriteFile(path, EncodeSquare(picture, mode == ExportMode::OneBitPicture ? kOneBit : kFourBits));
}

QString BoardExport::Text() const {
  QString text;
  for (int row = 0; row < kBoardSize; ++row) {
    text += QString::number(kBoardSize - row).rightJustified(2);
    for (int column = 0; column < kBoardSize; ++column) {
      const Cell cell{column, row};
      text += m_game.board.IsEmpty(cell) ? Crossing(cell) : QChar(m_game.IsBlack(cell) ? u'●' : u'○');
    }
    text += '\n';
  }
  return text + "   A B C D E F G H I J K L M N O";
}

QImage BoardExport::Picture(int cellSize) const {
  const BoardGrid grid{{}, cellSize};
  QImage picture(grid.Side(), grid.Side(), QImage::Format_RGB16);
  QPainter painter(&picture);
  DrawBoardVector(painter, grid, m_game, m_settings);
  painter.end();
  return picture;
}

}  // namespace gomoku
