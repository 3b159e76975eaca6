#include <cstdlib>

#include "common/rules/bmp.h"

// Whatever is accepted must survive being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto picture = common::DecodeBmp({data, size});
  if (picture && common::DecodeBmp(common::EncodeBmp(*picture)) != picture) std::abort();
  return 0;
}
