#include "platform/installation.h"

#include <map>
#include <string>

namespace platform {

QString InstallationSetting(std::string_view name) {
  static const std::map<std::string_view, const char*> kDefaults{
#include "setting_defaults.inc"
  };
  const std::string variable = std::string("LANCHUAN_").append(name);
  return qEnvironmentVariable(variable.c_str(), kDefaults.at(name));
}

}  // namespace platform
