#include <cstdlib>

#include "tilematch/rules/jpeg/jpeg_decoder.h"

// Only a load that succeeded gives a picture, and that has as many pixels as it claims.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tilematch::CJpegDecoder decoder;
  const bool loaded = decoder.Load({data, size});
  const auto picture = decoder.BuildDib();
  if (picture && (!loaded || std::ssize(picture->pixels) != picture->width * picture->height)) std::abort();
  return 0;
}
