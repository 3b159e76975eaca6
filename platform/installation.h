#pragma once

#include <QString>
#include <string_view>

namespace platform {

// The environment variable LANCHUAN_<name> if it is set, else the default from cmake/Settings.cmake.
QString InstallationSetting(std::string_view name);

}  // namespace platform
