#include "tilematch/rules/jpeg/jpeg_decoder.h"

#include <algorithm>

namespace tilematch {
namespace {

constexpr int kTemporaryMarker = 0x01;
constexpr int kBaselineFrame = 0xC0;
constexpr int kHuffmanTables = 0xC4;
constexpr int kLastOtherProcess = 0xCF;
constexpr int kFirstRestart = 0xD0;
constexpr int kLastRestart = 0xD7;
constexpr int kStartOfImage = 0xD8;
constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;
constexpr int kQuantTables = 0xDB;
constexpr int kRestartInterval = 0xDD;

constexpr int kSampleBits = 8;
constexpr int kMostComponents = 5;
constexpr int kMostScanComponents = 4;
constexpr int kLargestIdentifier = 5;
constexpr int kLongestNumber = 15;  // In bits.
constexpr int kEndOfBlock = 0x00;
constexpr int kSixteenZeros = 0xF0;

// Where the coefficients go, in the order of the file.
constexpr std::array<int, kBlockSize> kZigZag{0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                              12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                              35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                              58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

bool IsRestart(int marker) { return marker >= kFirstRestart && marker <= kLastRestart; }

std::optional<int> ReadMarker(ByteReader& file) {
  if (file.Byte() != kMarkerPrefix) return std::nullopt;
  int marker = file.Byte();
  while (marker == kMarkerPrefix) marker = file.Byte();
  return marker;
}

// The factors of JFIF, in 16.16 fixed point.
std::uint32_t ToRgb(int luma, int blueChroma, int redChroma) {
  const int cb = blueChroma - kMiddleSample;
  const int cr = redChroma - kMiddleSample;
  const std::uint32_t red = std::clamp(luma + (91881 * cr >> 16), 0, 255);
  const std::uint32_t green = std::clamp(((luma << 16) - 46801 * cr - 22553 * cb) >> 16, 0, 255);
  const std::uint32_t blue = std::clamp(luma + (116129 * cb >> 16), 0, 255);
  return 0xFF000000 | red << 16 | green << 8 | blue;
}

}  // namespace

bool CJpegDecoder::Load(std::span<const std::uint8_t> bytes) {
  *this = {};
  ByteReader file(bytes);
  if (file.Byte() != kMarkerPrefix || file.Byte() != kStartOfImage) return false;
  while (const auto marker = ReadMarker(file)) {
    if (marker == kEndOfImage) {
      m_loaded = m_scanned;
      break;
    }
    if (!ReadSegment(*marker, file)) break;
  }
  return m_loaded;
}

bool CJpegDecoder::ReadSegment(int marker, ByteReader& file) {
  const auto check = [&](bool accepted, JpegError error) {
    if (!accepted || !file.IsSound()) m_error = error;
    return m_error == JpegError::None;
  };
  switch (marker) {
    case kBaselineFrame:
      return check(ReadFrame(file), JpegError::Frame);
    case kHuffmanTables:
      return check(ReadHuffmanTables(file), JpegError::HuffmanTables);
    case kQuantTables:
      return check(ReadQuantTables(file), JpegError::QuantTables);
    case kRestartInterval:
      return check(ReadRestartInterval(file), JpegError::RestartInterval);
    case kStartOfScan:
      return check(DecodeScan(file), JpegError::Scan);
    default:
      if (marker > kBaselineFrame && marker <= kLastOtherProcess) return false;
      if (marker != kTemporaryMarker && !IsRestart(marker)) file.Segment();
      return file.IsSound();
  }
}

bool CJpegDecoder::ReadQuantTables(ByteReader& file) {
  ByteReader segment = file.Segment();
  while (!segment.AtEnd()) {
    const auto [precision, number] = segment.SplitByte();
    if (precision != 0 || number >= kTableCount) return false;
    for (int& step : m_quantTables[number].emplace()) step = segment.Byte();
  }
  return segment.IsSound();
}

bool CJpegDecoder::ReadHuffmanTables(ByteReader& file) {
  ByteReader segment = file.Segment();
  while (!segment.AtEnd()) {
    const auto [tableClass, number] = segment.SplitByte();
    if (number > 1) return false;
    HuffmanTree& tree = (tableClass % 2 == 0 ? m_dcTrees : m_acTrees)[number];
    tree = {};
    int length = 0;
    for (const int count : segment.Take(HuffmanTree::kLongestCode)) {
      ++length;
      for (const int symbol : segment.Take(count)) {
        if (!tree.Insert(length, symbol)) return false;
      }
    }
  }
  return segment.IsSound();
}

// The interval itself is not needed: the scan restarts wherever its markers stand.
bool CJpegDecoder::ReadRestartInterval(ByteReader& file) { return file.Segment().Rest().size() == 2; }

bool CJpegDecoder::ReadFrame(ByteReader& file) {
  file.Word();  // The length follows from the number of components.
  if (!m_components.empty() || file.Byte() != kSampleBits) return false;
  m_info.height = file.Word();
  m_info.width = file.Word();
  m_info.componentCount = file.Byte();
  if (m_info.height == 0 || m_info.width == 0) return false;
  if (m_info.componentCount == 0 || m_info.componentCount > kMostComponents) return false;

  for (int i = 0; i < m_info.componentCount; ++i) {
    const int identifier = file.Byte();
    const auto [across, down] = file.SplitByte();
    const int quantTable = file.Byte();
    if (identifier > kLargestIdentifier || across == 0 || down == 0 || quantTable >= kTableCount) return false;
    m_components.push_back({identifier, across, down, quantTable});
    m_mcuWidth = std::max(m_mcuWidth, across * kBlockSide);
    m_mcuHeight = std::max(m_mcuHeight, down * kBlockSide);
  }
  return MakePlanes();
}

bool CJpegDecoder::MakePlanes() {
  m_mcusAcross = (m_info.width + m_mcuWidth - 1) / m_mcuWidth;
  m_mcusDown = (m_info.height + m_mcuHeight - 1) / m_mcuHeight;
  m_info.paddedWidth = m_mcusAcross * m_mcuWidth;
  m_info.paddedHeight = m_mcusDown * m_mcuHeight;
  const std::int64_t pixels = std::int64_t{m_info.paddedWidth} * m_info.paddedHeight;
  if (pixels > kMostPixels) return false;

  for (Component& component : m_components) {
    if (m_mcuWidth % (component.blocksAcross * kBlockSide) != 0) return false;
    if (m_mcuHeight % (component.blocksDown * kBlockSide) != 0) return false;
    component.plane.assign(pixels, kMiddleSample);  // What a short scan leaves out is grey.
  }
  return true;
}

bool CJpegDecoder::ReadScanHeader(ByteReader& file) {
  file.Word();  // The length follows from the number of components.
  const int count = file.Byte();
  if (count == 0 || count > kMostScanComponents || count != m_info.componentCount) return false;
  for (Component& component : m_components) {
    const int identifier = file.Byte();
    const auto [dc, ac] = file.SplitByte();
    if (identifier != component.identifier || dc >= kTableCount || ac >= kTableCount) return false;
    if (m_dcTrees[dc].IsEmpty() || m_acTrees[ac].IsEmpty() || !m_quantTables[component.quantTable]) return false;
    component.dcTable = dc;
    component.acTable = ac;
  }
  file.Take(3);  // Spectral selection and approximation, which a baseline scan does not vary.
  return true;
}

bool CJpegDecoder::DecodeScan(ByteReader& file) {
  if (m_scanned || !ReadScanHeader(file)) return false;
  m_scanned = true;

  BitReader bits(file);
  for (int mcu = 0;;) {
    while (DecodeMcu(bits, mcu)) mcu = std::min(mcu + 1, m_mcusAcross * m_mcusDown);
    // Only the bits that pad the last byte before a marker may fail to decode.
    const auto marker = bits.NextMarker();
    if (!marker || !IsRestart(*marker)) return marker.has_value();
    bits.SkipMarker();
    for (Component& component : m_components) component.predictor = 0;
  }
}

bool CJpegDecoder::DecodeMcu(BitReader& bits, int mcu) {
  for (Component& component : m_components) {
    for (int block = 0; block < component.blocksAcross * component.blocksDown; ++block) {
      const auto coefficients = DecodeBlock(bits, component);
      if (!coefficients) return false;
      if (mcu < m_mcusAcross * m_mcusDown) PlaceBlock(component, mcu, block, InverseTransform(*coefficients));
    }
  }
  return true;
}

std::optional<Coefficients> CJpegDecoder::DecodeBlock(BitReader& bits, Component& component) const {
  const QuantTable& steps = *m_quantTables[component.quantTable];
  const auto size = m_dcTrees[component.dcTable].Decode(bits);
  const auto difference = size && *size <= kLongestNumber ? bits.Number(*size) : std::nullopt;
  if (!difference) return std::nullopt;
  component.predictor = std::clamp(component.predictor + *difference, -(1 << kLongestNumber), 1 << kLongestNumber);

  Coefficients coefficients{component.predictor * steps[0]};
  for (int k = 1; k < kBlockSize; ++k) {
    const auto symbol = m_acTrees[component.acTable].Decode(bits);
    if (!symbol) return std::nullopt;
    if (symbol == kEndOfBlock) break;
    k += *symbol >> 4;
    if (symbol == kSixteenZeros) continue;
    const auto value = bits.Number(*symbol & 15);
    if (!value || k >= kBlockSize) return std::nullopt;
    coefficients[kZigZag[k]] = *value * steps[k];
  }
  return coefficients;
}

// A subsampled component is enlarged by repeating its samples.
void CJpegDecoder::PlaceBlock(Component& component, int mcu, int block, const Samples& samples) const {
  const int width = m_mcuWidth / component.blocksAcross;
  const int height = m_mcuHeight / component.blocksDown;
  const int left = mcu % m_mcusAcross * m_mcuWidth + block % component.blocksAcross * width;
  const int top = mcu / m_mcusAcross * m_mcuHeight + block / component.blocksAcross * height;
  const int repeats = width / kBlockSide;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = &samples[y * kBlockSide / height * kBlockSide];
    std::uint8_t* target = &component.plane[(top + y) * m_info.paddedWidth + left];
    for (int copy = 0; copy < repeats; ++copy) {
      for (int x = 0; x < kBlockSide; ++x) target[x * repeats + copy] = source[x];
    }
  }
}

std::optional<common::Picture> CJpegDecoder::BuildDib() const {
  if (!m_loaded || m_info.componentCount != 3) return std::nullopt;
  common::Picture picture{m_info.width, m_info.height, std::vector<std::uint32_t>(m_info.width * m_info.height)};
  auto pixel = picture.pixels.begin();
  for (int y = 0; y < m_info.height; ++y) {
    const int start = y * m_info.paddedWidth;
    for (int i = start; i < start + m_info.width; ++i) {
      *pixel++ = ToRgb(m_components[0].plane[i], m_components[1].plane[i], m_components[2].plane[i]);
    }
  }
  return picture;
}

}  // namespace tilematch
