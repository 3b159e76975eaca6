#include "launcher/ui/game_button_table.h"

#include <string>

#include "platform/installation.h"

namespace launcher {
namespace {

GameButton OutsideGame(const QString& caption, const QString& icon, const std::string& setting) {
  return {caption, icon, platform::InstallationSetting(setting + "_FOLDER"),
          platform::InstallationSetting(setting + "_COMMAND").trimmed()};
}

}  // namespace

std::vector<GameGroup> GameButtonTable() {
  return {
      {"棋",
       {
           {"中国象棋", "launcher/xiangqi/icon", "lemw\\", "chess"},
           OutsideGame("国际象棋", "launcher/western_chess", "WESTERN_CHESS"),
           {"五子棋", "launcher/gomoku/icon", "hix\\", "hix"},
           OutsideGame("跳棋", "launcher/checkers", "CHECKERS"),
           {"行阵戏", "launcher/fivepath/icon", "ostra\\", "nuvo"},
       }},
      {"扑克",
       {
           OutsideGame("斗地主", "launcher/doudizhu", "DOUDIZHU"),
           OutsideGame("拱猪", "launcher/gongzhu", "GONGZHU"),
           OutsideGame("梭哈", "launcher/showhand", "SHOWHAND"),
       }},
      {"其它",
       {
           {"配对园", "launcher/tilematch/icon", "vobtr\\", "vobtr"},
           {"宝石换", "launcher/swapmatch/icon", "qeb\\", "qeb"},
           {"彩球阵", "launcher/bubbles/icon", "yuw\\", "yuw"},
           {"搬仓工", "launcher/boxpush/icon", "tarkel\\", "tarkel"},
           OutsideGame("叠方块", "launcher/blocks", "BLOCKS"),
           {"彩石行", "launcher/lines/icon", "sanq\\", "sanq"},
       }},
      {"网络对战", {{"网络对战", "launcher/hall/icon", "kqcli\\", "kqhall"}}},
  };
}

}  // namespace launcher
