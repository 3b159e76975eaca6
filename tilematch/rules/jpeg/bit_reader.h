#pragma once

#include <optional>

#include "tilematch/rules/jpeg/byte_reader.h"

namespace tilematch {

// Every marker is this byte and a code.
inline constexpr int kMarkerPrefix = 0xFF;

// The bits of a scan, most significant first. They run out at a marker, which stays unread, or at the end of the file.
class BitReader {
 public:
  explicit BitReader(ByteReader& file) : m_file(file) {}

  std::optional<int> Bit() {
    if (m_bitsLeft == 0 && !LoadByte()) return std::nullopt;
    return m_byte >> --m_bitsLeft & 1;
  }

  // A signed number of `size` bits, 0 to 15.
  std::optional<int> Number(int size);

  // The code of the marker that follows the current byte, if one does.
  std::optional<int> NextMarker();

  // Goes on behind that marker.
  void SkipMarker();

 private:
  bool LoadByte();

  ByteReader& m_file;
  int m_byte = 0;
  int m_bitsLeft = 0;
};

}  // namespace tilematch
