#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "common/rules/picture.h"
#include "tilematch/rules/jpeg/huffman_tree.h"
#include "tilematch/rules/jpeg/inverse_transform.h"

namespace tilematch {

// The segment at which a load failed. None also stands for a failure outside these segments.
enum class JpegError { None = 0, RestartInterval = 1, QuantTables = 3, Frame = 4, HuffmanTables = 5, Scan = 6 };

struct JpegInfo {
  int width = 0;
  int height = 0;
  int paddedWidth = 0;  // To whole MCUs.
  int paddedHeight = 0;
  int componentCount = 0;
};

// Decodes a baseline JPEG picture (ITU-T T.81, JFIF) that has one interleaved scan. Any bytes at all are safe to load.
class CJpegDecoder {
 public:
  // Bounds the memory that a file can ask for.
  static constexpr int kMostPixels = 2048 * 2048;

  bool Load(std::span<const std::uint8_t> bytes);

  // Nothing unless the last load succeeded and had three components.
  std::optional<common::Picture> BuildDib() const;

  const JpegInfo& Info() const { return m_info; }
  JpegError Error() const { return m_error; }

 private:
  static constexpr int kTableCount = 4;

  using QuantTable = std::array<int, kBlockSize>;  // In zig-zag order.

  struct Component {
    int identifier = 0;
    int blocksAcross = 0;  // In one MCU.
    int blocksDown = 0;
    int quantTable = 0;
    int dcTable = 0;
    int acTable = 0;
    int predictor = 0;
    std::vector<std::uint8_t> plane;  // Of the padded size, whatever the sampling.
  };

  bool ReadSegment(int marker, ByteReader& file);
  bool ReadQuantTables(ByteReader& file);
  bool ReadHuffmanTables(ByteReader& file);
  bool ReadRestartInterval(ByteReader& file);
  bool ReadFrame(ByteReader& file);
  bool MakePlanes();
  bool ReadScanHeader(ByteReader& file);
  bool DecodeScan(ByteReader& file);
  bool DecodeMcu(BitReader& bits, int mcu);
  std::optional<Coefficients> DecodeBlock(BitReader& bits, Component& component) const;
  void PlaceBlock(Component& component, int mcu, int block, const Samples& samples) const;

  JpegInfo m_info;
  JpegError m_error = JpegError::None;
  std::array<std::optional<QuantTable>, kTableCount> m_quantTables;
  std::array<HuffmanTree, kTableCount> m_dcTrees;
  std::array<HuffmanTree, kTableCount> m_acTrees;
  std::vector<Component> m_components;
  int m_mcuWidth = 0;
  int m_mcuHeight = 0;
  int m_mcusAcross = 0;
  int m_mcusDown = 0;
  bool m_scanned = false;
  bool m_loaded = false;
};

}  // namespace tilematch
