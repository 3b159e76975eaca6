#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

namespace platform {

// A settings file of little-endian 32-bit slots. It comes with the installation: this class never creates it.
class SlotFile {
 public:
  explicit SlotFile(QString path) : m_path(std::move(path)) {}

  // Nothing when the file is missing or ends before the slot does.
  std::optional<std::int32_t> Read(int slot) const;

  // Stores the values in consecutive slots, lengthening a short file with zeros, and says whether that worked.
  bool Write(int firstSlot, std::initializer_list<std::int32_t> values) const;

 private:
  QString m_path;
};

}  // namespace platform
