#include "tilematch/rules/jpeg/jpeg_decoder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "common/rules/bmp.h"

namespace tilematch {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Sample(const std::string& name) {
  std::ifstream file(SOURCE_FOLDER "/tests/pictures/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::optional<common::Picture> Decode(const Bytes& file) {
  CJpegDecoder decoder;
  decoder.Load(file);
  return decoder.BuildDib();
}

int LargestDifference(const common::Picture& a, const common::Picture& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    for (const int shift : {0, 8, 16, 24}) {
      largest = std::max(largest, std::abs(int(a.pixels[i] >> shift & 255) - int(b.pixels[i] >> shift & 255)));
    }
  }
  return largest;
}

// Where the first marker of this kind begins: two bytes, 0xFF and the marker.
Bytes::iterator FirstMarker(Bytes& file, std::uint8_t marker) {
  const std::array<std::uint8_t, 2> bytes{0xFF, marker};
  return std::search(file.begin(), file.end(), bytes.begin(), bytes.end());
}

// The sample with restarts, overwritten from `offset` bytes behind the first such marker.
Bytes Patched(std::uint8_t marker, int offset, const Bytes& patch) {
  Bytes file = Sample("420_restarts.jpg");
  std::ranges::copy(patch, FirstMarker(file, marker) + 2 + offset);
  return file;
}

TEST(JpegDecoderTest, ReproducesWhatAnotherEncoderWasGiven) {
  const common::Picture original = common::DecodeBmp(Sample("original.bmp")).value();
  for (const auto& [name, tolerance] :
       {std::pair("444.jpg", 6), std::pair("422.jpg", 8), std::pair("440_optimised.jpg", 8), std::pair("420.jpg", 9)}) {
    const auto picture = Decode(Sample(name));
    ASSERT_TRUE(picture) << name;
    ASSERT_EQ(std::pair(picture->width, picture->height), std::pair(45, 35)) << name;
    EXPECT_LE(LargestDifference(*picture, original), tolerance) << name;
  }
}

TEST(JpegDecoderTest, RestartMarkersAndFillBytesChangeNothing) {
  Bytes file = Sample("420_restarts.jpg");
  for (const std::uint8_t marker : {0xC0, 0xD1, 0xD9}) {
    file.insert(FirstMarker(file, marker), 2, 0xFF);
  }
  CJpegDecoder decoder;
  ASSERT_TRUE(decoder.Load(file));
  EXPECT_EQ(std::pair(decoder.Info().paddedWidth, decoder.Info().paddedHeight), std::pair(48, 48));
  EXPECT_TRUE(decoder.BuildDib() == Decode(Sample("420.jpg")));
}

TEST(JpegDecoderTest, RefusesWhatItCannotShowAndNamesTheSegment) {
  const struct {
    const char* what;
    Bytes file;
    JpegError error;
  } cases[] = {
      {"not a JPEG", Sample("original.bmp"), JpegError::None},
      {"progressive", Sample("progressive.jpg"), JpegError::None},
      {"one component", Sample("grey.jpg"), JpegError::None},
      {"restart segment's length", Patched(0xDD, 1, {5}), JpegError::RestartInterval},
      {"16-bit steps", Patched(0xDB, 2, {0x10}), JpegError::QuantTables},
      {"table cut short", Patched(0xDB, 1, {60}), JpegError::QuantTables},
      {"no height", Patched(0xC0, 3, {0, 0}), JpegError::Frame},
      {"huge", Patched(0xC0, 3, {255, 255, 255, 255}), JpegError::Frame},
      {"factors that do not divide", Patched(0xC0, 12, {0x31}), JpegError::Frame},
      {"third Huffman table", Patched(0xC4, 2, {2}), JpegError::HuffmanTables},
      {"three codes of one bit", Patched(0xC4, 3, {3, 0, 3}), JpegError::HuffmanTables},
      {"missing Huffman table", Patched(0xDA, 4, {0x22}), JpegError::Scan},
      {"missing quantisation table", Patched(0xC0, 10, {3}), JpegError::Scan},
      {"runs past the last coefficient", Patched(0xC4, 52, Bytes(20, 0xE1)), JpegError::Scan},
  };
  CJpegDecoder decoder;
  for (const auto& test : cases) {
    decoder.Load(test.file);
    EXPECT_FALSE(decoder.BuildDib()) << test.what;
    EXPECT_EQ(decoder.Error(), test.error) << test.what;
  }
}

TEST(JpegDecoderTest, AFileCutShortAnywhereGivesNoPicture) {
  for (Bytes file = Sample("420_restarts.jpg"); !file.empty();) {
    file.pop_back();
    ASSERT_FALSE(Decode(file)) << file.size();
  }
}

}  // namespace
}  // namespace tilematch
