#include "common/rules/bmp.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "common/rules/little_endian.h"

namespace common {
namespace {

using Bytes = std::span<const std::uint8_t>;
using ChannelMasks = std::array<std::uint32_t, 3>;  // Red, green, blue.

constexpr std::uint32_t kSignature = 0x4D42;  // "BM"
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRunLength8 = 1;
constexpr std::uint32_t kRunLength4 = 2;
constexpr std::uint32_t kBitFields = 3;
constexpr std::int64_t kLongestSide = 16'384;
constexpr std::int64_t kMostPixels = 32 << 20;
constexpr std::int64_t kPixelsPerRunByte = 128;
constexpr std::uint32_t kOpaque = 0xFF000000;

// Where the pixels of a file are and what they mean. All of it lies inside the file.
struct Layout {
  int width = 0;
  int height = 0;
  bool topDown = false;
  bool runLength = false;
  std::size_t bitCount = 0;
  ChannelMasks masks{};
  Bytes colourTable;
  Bytes rows;
};

std::size_t RowSize(std::size_t width, std::size_t bitCount) { return (width * bitCount + 31) / 32 * 4; }

bool IsKnownFormat(std::uint32_t bitCount, std::uint32_t compression) {
  if (compression == kRunLength8) return bitCount == 8;
  if (compression == kRunLength4) return bitCount == 4;
  if (bitCount == 16 || bitCount == 32) return compression == kUncompressed || compression == kBitFields;
  return compression == kUncompressed && (bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24);
}

ChannelMasks ReadMasks(Bytes file, std::uint32_t bitCount, std::uint32_t compression) {
  if (compression == kBitFields) {
    return {ReadLittleEndian(file, kHeadersSize), ReadLittleEndian(file, kHeadersSize + 4),
            ReadLittleEndian(file, kHeadersSize + 8)};
  }
  return bitCount == 16 ? ChannelMasks{0x7C00, 0x03E0, 0x001F} : ChannelMasks{0xFF0000, 0x00FF00, 0x0000FF};
}

std::optional<Layout> ReadLayout(Bytes file) {
  if (file.size() < kHeadersSize || ReadLittleEndian(file, 0, 2) != kSignature) return std::nullopt;
  const std::size_t infoSize = ReadLittleEndian(file, 14);
  const std::int64_t width = static_cast<std::int32_t>(ReadLittleEndian(file, 18));
  const std::int64_t signedHeight = static_cast<std::int32_t>(ReadLittleEndian(file, 22));
  const std::uint32_t bitCount = ReadLittleEndian(file, 28, 2);
  const std::uint32_t compression = ReadLittleEndian(file, 30);
  const std::size_t coloursUsed = ReadLittleEndian(file, 46);

  const std::int64_t height = std::abs(signedHeight);
  const bool runLength = compression == kRunLength8 || compression == kRunLength4;
  if (infoSize < kInfoHeaderSize || !IsKnownFormat(bitCount, compression)) return std::nullopt;
  if (runLength && signedHeight < 0) return std::nullopt;  // Runs always go from the bottom up.
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) return std::nullopt;
  if (width * height > kMostPixels) return std::nullopt;

  // The masks follow the first 40 bytes of the header, so a longer header already includes them.
  const std::size_t masksSize = compression == kBitFields ? sizeof(ChannelMasks) : 0;
  const std::size_t tableStart = kFileHeaderSize + std::max(infoSize, kInfoHeaderSize + masksSize);
  const std::size_t tableSize = 4 * (coloursUsed == 0 && bitCount <= 8 ? std::size_t{1} << bitCount : coloursUsed);
  // Runs take what they take, and end with a mark of their own. Two bytes hold a run of at most 255 pixels, so a small
  // file that claims a large picture would be mostly skipped, and is refused.
  const std::size_t rowsSize =
      runLength ? file.size() - std::min(file.size(), tableStart + tableSize) : RowSize(width, bitCount) * height;
  if (tableStart + tableSize + rowsSize > file.size()) return std::nullopt;
  if (runLength && width * height > kPixelsPerRunByte * static_cast<std::int64_t>(rowsSize)) return std::nullopt;

  return Layout{.width = static_cast<int>(width),
                .height = static_cast<int>(height),
                .topDown = signedHeight < 0,
                .runLength = runLength,
                .bitCount = bitCount,
                .masks = ReadMasks(file, bitCount, compression),
                .colourTable = file.subspan(tableStart, tableSize),
                .rows = file.subspan(tableStart + tableSize, rowsSize)};
}

// The masked bits, stretched to the range 0 to 255.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  return static_cast<std::uint32_t>(std::uint64_t{(value & mask) >> shift} * 255 / (mask >> shift));
}

std::uint32_t TableColour(const Layout& layout, std::size_t index) {
  return 4 * index < layout.colourTable.size() ? ReadLittleEndian(layout.colourTable, 4 * index, 3) : 0;
}

std::uint32_t ColourAt(const Layout& layout, Bytes row, std::size_t x) {
  const std::size_t bit = x * layout.bitCount;
  if (layout.bitCount == 24) return ReadLittleEndian(row, bit / 8, 3);
  if (layout.bitCount > 8) {
    const std::uint32_t value = ReadLittleEndian(row, bit / 8, layout.bitCount / 8);
    const auto [red, green, blue] = layout.masks;
    return Channel(value, red) << 16 | Channel(value, green) << 8 | Channel(value, blue);
  }
  const std::size_t index = (row[bit / 8] >> (8 - layout.bitCount - bit % 8)) & ((1U << layout.bitCount) - 1);
  return TableColour(layout, index);
}

// The colour indices of a run-length picture, row by row from the top. A run repeats a byte's index, or at 4 bits its
// two halves in turn; an escape ends a row, skips ahead, ends the picture or brings a stretch of indices as they are.
// What the runs skip or never reach keeps colour 0, and what would lie outside the picture is dropped. Nothing if the
// end mark is missing.
std::optional<std::vector<std::uint8_t>> ExpandRuns(const Layout& layout) {
  enum Escape : std::uint8_t { kEndOfRow, kEndOfPicture, kSkip };
  const std::size_t width = layout.width;
  const std::size_t height = layout.height;
  const bool isHalves = layout.bitCount == 4;
  const Bytes data = layout.rows;
  std::vector<std::uint8_t> indices(width * height);
  std::size_t x = 0;
  std::size_t y = 0;  // From the bottom.
  const auto put = [&](std::uint8_t byte, std::size_t i) {
    const auto index = static_cast<std::uint8_t>(isHalves ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte);
    if (x < width && y < height) indices[(height - 1 - y) * width + x] = index;
    ++x;
  };

  for (std::size_t at = 0; at + 2 <= data.size();) {
    const std::uint8_t count = data[at];
    const std::uint8_t value = data[at + 1];
    at += 2;
    if (count > 0) {
      for (std::size_t i = 0; i < count; ++i) put(value, i);
    } else if (value == kEndOfRow) {
      x = 0;
      ++y;
    } else if (value == kEndOfPicture) {
      return indices;
    } else if (value == kSkip) {
      if (at + 2 > data.size()) break;
      x += data[at];
      y += data[at + 1];
      at += 2;
    } else {
      const std::size_t bytes = isHalves ? (value + 1) / 2 : value;
      if (at + bytes > data.size()) break;
      for (std::size_t i = 0; i < value; ++i) put(data[at + (isHalves ? i / 2 : i)], i);
      at += bytes + bytes % 2;  // A literal stretch fills whole words.
    }
  }
  return std::nullopt;
}

std::optional<Picture> DecodeRuns(const Layout& layout) {
  const std::optional<std::vector<std::uint8_t>> indices = ExpandRuns(layout);
  if (!indices) return std::nullopt;
  Picture picture{layout.width, layout.height, {}};
  picture.pixels.reserve(indices->size());
  for (const std::uint8_t index : *indices) picture.pixels.push_back(kOpaque | TableColour(layout, index));
  return picture;
}

}  // namespace

std::optional<Picture> DecodeBmp(Bytes file) {
  const std::optional<Layout> layout = ReadLayout(file);
  if (!layout) return std::nullopt;
  if (layout->runLength) return DecodeRuns(*layout);

  Picture picture{layout->width, layout->height, {}};
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  const std::size_t rowSize = RowSize(picture.width, layout->bitCount);
  for (int y = 0; y < picture.height; ++y) {
    const Bytes row = layout->rows.subspan(rowSize * (layout->topDown ? y : picture.height - 1 - y), rowSize);
    for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(kOpaque | ColourAt(*layout, row, x));
  }
  return picture;
}

std::vector<std::uint8_t> EncodeBmp(const Picture& picture) {
  constexpr std::size_t kBitCount = 24;
  const std::size_t width = picture.width;
  const std::size_t rowSize = RowSize(width, kBitCount);
  const std::size_t rowsSize = rowSize * picture.height;

  std::vector<std::uint8_t> file;
  file.reserve(kHeadersSize + rowsSize);
  AppendLittleEndian(file, kSignature, 2);
  AppendLittleEndian(file, kHeadersSize + rowsSize);
  AppendLittleEndian(file, 0);  // Reserved.
  AppendLittleEndian(file, kHeadersSize);
  AppendLittleEndian(file, kInfoHeaderSize);
  AppendLittleEndian(file, picture.width);
  AppendLittleEndian(file, picture.height);
  AppendLittleEndian(file, 1, 2);  // Planes.
  AppendLittleEndian(file, kBitCount, 2);
  AppendLittleEndian(file, kUncompressed);
  AppendLittleEndian(file, rowsSize);
  file.resize(kHeadersSize);  // No resolution and no colour table.

  for (int y = picture.height - 1; y >= 0; --y) {
    const std::size_t rowEnd = file.size() + rowSize;
    for (std::size_t x = 0; x < width; ++x) AppendLittleEndian(file, picture.pixels[y * width + x], 3);
    file.resize(rowEnd);
  }
  return file;
}

}  // namespace common
