#include "hall/files/verify_file.h"

#include "platform/paths.h"
#include "platform/text_file.h"

namespace hall {

char ReadVerifyByte() {
  // The file holds a little-endian number, of which only the low byte is sent.
  const std::string bytes = platform::ReadTextFile(platform::ProgramFile("skin\\verify.dat")).value_or("");
  return bytes.empty() ? '\0' : bytes.front();
}

}  // namespace hall
