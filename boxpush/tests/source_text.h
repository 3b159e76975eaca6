#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace boxpush {

// A file of the project, by its path from the folder that defines the test.
inline std::string SourceText(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(SOURCE_FOLDER "/" + path, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace boxpush
