#include <cstdint>
#include <cstdlib>

#include "common/rules/score_table.h"

// Any file, with any name entered, must be rewritten as ten entries that read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto table = common::ScoreTable::Parse(text);
  table.Insert(100, text);
  if (common::ScoreTable::Parse(table.Text()).Entries() != table.Entries()) std::abort();
  return 0;
}
