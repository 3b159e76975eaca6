#include "platform/slot_file.h"

#include <QtEndian>

#include "platform/files.h"

namespace platform {
namespace {

constexpr qsizetype kSlotSize = sizeof(std::int32_t);

}  // namespace

std::optional<std::int32_t> SlotFile::Read(int slot) const {
  const std::optional<QByteArray> bytes = ReadFile(m_path);
  if (!bytes || bytes->size() < (slot + 1) * kSlotSize) return std::nullopt;
  return qFromLittleEndian<std::int32_t>(bytes->constData() + slot * kSlotSize);
}

bool SlotFile::Write(int firstSlot, std::initializer_list<std::int32_t> values) const {
  std::optional<QByteArray> bytes = ReadFile(m_path);
  if (!bytes) return false;
  *bytes = bytes->leftJustified((firstSlot + std::ssize(values)) * kSlotSize, '\0');
  qToLittleEndian<std::int32_t>(values.begin(), std::ssize(values), bytes->data() + firstSlot * kSlotSize);
  return RewriteFile(m_path, *bytes);
}

}  // namespace platform
