#pragma once

#include <QString>
#include <cstdint>

namespace hall {

// The operator's settings, from kqcli.cfg in the program folder. No program writes that file.
struct HallConfig {
  static constexpr std::uint16_t kDefaultPort = 9697;

  // The defaults when the file is missing.
  static HallConfig Load();

  // A developer may run several halls side by side, each with table programs of its own.
  bool IsDeveloperMode() const;

  bool HasUpdater() const { return updaterArgument != "0"; }

  bool present = false;  // Whether there was a file.
  QString title = "岚川网络棋牌游戏";
  QString homeUrl;
  QString registerUrl;
  QString developerName;
  std::uint16_t serverPort = kDefaultPort;
  QString updaterArgument;
};

}  // namespace hall
