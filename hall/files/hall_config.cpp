#include "hall/files/hall_config.h"

#include <utility>

#include "hall/files/line_reader.h"
#include "platform/installation.h"
#include "platform/paths.h"

namespace hall {
namespace {

QString DeveloperAccessValue() { return platform::InstallationSetting("DEVELOPER_ACCESS"); }

}  // namespace

HallConfig HallConfig::Load() {
  HallConfig config;
  config.homeUrl = "FILE://" + platform::ProgramFile("homepage\\index.htm");
  std::optional<LineReader> file = LineReader::Open(platform::ProgramFile("kqcli.cfg"));
  if (!file) return config;

  config.present = true;
  config.title = file->ReadText();
  if (const QString url = file->ReadText(); !url.isEmpty() && !url.startsWith(' ')) config.homeUrl = url;
  config.registerUrl = file->ReadText();
  config.developerName = file->ReadText();
  if (const int port = file->ReadNumber(); port != 0 && std::in_range<std::uint16_t>(port)) config.serverPort = port;
  config.updaterArgument = file->ReadText();
  return config;
}

bool HallConfig::IsDeveloperMode() const { return !developerName.isEmpty() && developerName == DeveloperAccessValue(); }

}  // namespace hall
