#pragma once

#include <array>

namespace support {

// The suite's programs, by their paths in the tree.
inline constexpr std::array kPrograms{"mopt",       "vobtr/vobtr",  "qeb/qeb",    "tarkel/Tarkel",
                                      "yuw/yuw",    "sanq/sanq",    "lemw/chess", "hix/hix",
                                      "ostra/nuvo", "kqcli/kqhall", "kqcli/kqreg"};

}  // namespace support
