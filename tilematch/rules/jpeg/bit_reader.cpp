#include "tilematch/rules/jpeg/bit_reader.h"

namespace tilematch {

std::optional<int> BitReader::Number(int size) {
  int value = 0;
  for (int i = 0; i < size; ++i) {
    const auto bit = Bit();
    if (!bit) return std::nullopt;
    value = value << 1 | *bit;
  }
  // A leading zero stands for a negative number.
  const int range = 1 << size;
  return value < range / 2 ? value - range + 1 : value;
}

std::optional<int> BitReader::NextMarker() {
  while (m_file.Rest().size() >= 2 && m_file.Rest()[0] == kMarkerPrefix) {
    const int code = m_file.Rest()[1];
    if (code == 0) break;
    if (code != kMarkerPrefix) return code;
    m_file.Byte();  // A fill byte.
  }
  return std::nullopt;
}

void BitReader::SkipMarker() {
  m_file.Word();
  m_bitsLeft = 0;
}

bool BitReader::LoadByte() {
  if (NextMarker() || m_file.AtEnd()) return false;
  m_byte = m_file.Byte();
  if (m_byte == kMarkerPrefix) m_file.Byte();  // The zero that tells it from a marker.
  m_bitsLeft = 8;
  return true;
}

}  // namespace tilematch
