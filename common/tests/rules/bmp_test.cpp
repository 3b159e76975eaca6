#include "common/rules/bmp.h"

#include <gmock/gmock.h>

#include "common/rules/bg_file.h"
#include "common/rules/little_endian.h"

namespace common {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

struct Header {
  std::uint32_t size = 40;
  int width = 2;
  int height = 1;
  std::uint32_t bits = 24;
  std::uint32_t compression = 0;
  std::uint32_t colours = 0;
};

// A file whose length and offset fields are 0, since nothing may rely on them.
Bytes File(const Header& header, const std::vector<std::uint32_t>& words) {
  Bytes file{'B', 'M'};
  file.resize(14);
  for (const std::uint32_t field :
       {header.size, static_cast<std::uint32_t>(header.width), static_cast<std::uint32_t>(header.height),
        header.bits << 16 | 1, header.compression, 0U, 0U, 0U, header.colours, 0U}) {
    AppendLittleEndian(file, field);
  }
  for (const std::uint32_t word : words) AppendLittleEndian(file, word);
  return file;
}

TEST(Bmp, ReadsEveryPixelFormat) {
  std::vector<std::uint32_t> fullTable(257);
  fullTable[7] = kRed;
  fullTable[255] = kBlue;
  fullTable[256] = 0xFF07;
  const Bytes files[] = {
      File({.bits = 1}, {kBlue, kRed, 0x80}),
      File({.bits = 4, .colours = 3}, {0, kRed, kBlue, 0x12}),
      File({.bits = 8}, fullTable),
      File({.bits = 16}, {0x001F7C00}),
      File({.bits = 16, .compression = 3}, {0xF800, 0x07E0, 0x001F, 0x001FF800}),
      File({}, {0xFFFF0000, 0}),
      File({.bits = 32}, {0x00FF0000, 0xFF}),
      File({.size = 56, .bits = 32, .compression = 3}, {0xFF, 0xFF00, 0xFF0000, 0, 0xFF, 0xFF0000}),
      File({.size = 48}, {1, 2, 0xFFFF0000, 0}),
  };
  for (const Bytes& file : files) EXPECT_EQ(DecodeBmp(file), (Picture{2, 1, {kRed, kBlue}})) << &file - files;
}

// Runs, a skip that leaves colour 0, literal stretches, a row's end, and the end of the picture.
TEST(Bmp, ReadsRunLengths) {
  struct Case {
    Bytes file;
    Picture picture;
  };
  const Case cases[] = {
      {File({.width = 3, .bits = 8, .compression = 1, .colours = 2}, {kRed, kBlue, 0x02000101, 0x01010001, 0x0100}),
       {3, 1, {kBlue, kRed, kBlue}}},
      {File({.width = 3, .height = 2, .bits = 4, .compression = 2, .colours = 2},
            {kRed, kBlue, 0x00010300, 0x10030000, 0x0100}),
       {3, 2, {kBlue, kRed, kBlue, kRed, kBlue, kRed}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeBmp(c.file), c.picture) << &c - cases;
    for (const std::size_t cut : {3, 4}) EXPECT_FALSE(DecodeBmp({c.file.begin(), c.file.end() - cut})) << cut;
  }
  // Runs always start at the bottom, and a few bytes cannot make a large picture.
  EXPECT_TRUE(DecodeBmp(File({.bits = 8, .compression = 1, .colours = 1}, {0, 0x0100})));
  EXPECT_FALSE(DecodeBmp(File({.height = -1, .bits = 8, .compression = 1, .colours = 1}, {0, 0x0100})));
  EXPECT_FALSE(DecodeBmp(File({.width = 4096, .bits = 8, .compression = 1, .colours = 1}, {0, 0x0100})));
}

TEST(Bmp, RowsRunFromTheBottomUnlessTheHeightIsNegative) {
  EXPECT_EQ(DecodeBmp(File({.width = 1, .height = 2}, {kRed, kBlue})), (Picture{1, 2, {kBlue, kRed}}));
  EXPECT_EQ(DecodeBmp(File({.width = 1, .height = -2}, {kRed, kBlue})), (Picture{1, 2, {kRed, kBlue}}));
}

TEST(Bmp, RefusesHeadersThatLie) {
  const Header headers[] = {{.size = 12}, {.size = 0xFFFFFFFF}, {.width = 0},       {.width = -2},
                            {.width = 3}, {.width = INT32_MAX}, {.height = 2},      {.height = INT32_MIN},
                            {.bits = 7},  {.bits = 8},          {.compression = 1}, {.colours = 0x40000000}};
  for (const Header& header : headers) EXPECT_FALSE(DecodeBmp(File(header, {0, 0}))) << &header - headers;
}

TEST(Bmp, WhatIsWrittenAndScrambledReadsBackOnlyWhenWhole) {
  const Picture picture{3, 2, {kRed, kBlue, 0xFF010203, 0xFF000000, 0xFFFFFFFF, kRed}};
  Bytes file = EncodeBmp(picture);
  EXPECT_EQ(ReadLittleEndian(file, 2), 78U);
  ToggleBgScramble(file);
  EXPECT_FALSE(DecodeBmp(file));
  for (std::size_t size = 0; size <= file.size(); ++size) {
    Bytes part(file.data(), file.data() + size);
    ToggleBgScramble(part);
    EXPECT_EQ(DecodeBmp(part), size == file.size() ? std::optional(picture) : std::nullopt) << size;
  }
}

}  // namespace
}  // namespace common
