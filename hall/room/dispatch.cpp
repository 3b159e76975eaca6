#include "hall/room/dispatch.h"

#include <map>
#include <set>

#include "hall/net/client_messages.h"
#include "hall/room/room_messages.h"
#include "hall/room/server_command.h"
#include "hall/room/table_messages.h"
#include "platform/gbk.h"

namespace hall {
namespace {

const std::map<int, void (RoomMessages::*)(std::string_view)> kRoomHandlers{
    {kSeatLeft, &RoomMessages::OnSeatLeft},           {kSeatTaken, &RoomMessages::OnSeatTaken},
    {kUserRecord, &RoomMessages::OnUserRecord},       {kUserEnters, &RoomMessages::OnUserEnters},
    {kUserLeaves, &RoomMessages::OnUserLeaves},       {kChat, &RoomMessages::OnChat},
    {kListComplete, &RoomMessages::OnListComplete},   {kReady, &RoomMessages::OnReady},
    {kPlayerMessage, &RoomMessages::OnPlayerMessage}, {kPlayerReturns, &RoomMessages::OnPlayerReturns},
    {kGameStarts, &RoomMessages::OnGameStarts},       {kRoomFull, &RoomMessages::OnRoomFull},
    {kInvitation, &RoomMessages::OnInvitation},       {kWatchingStarts, &RoomMessages::OnWatchingStarts},
    {kWatchingStops, &RoomMessages::OnWatchingStops},
};

const std::map<int, Notice> kRefusals{
    {kSeatRefused, {"失败", "游戏桌已有人!"}},
    {kGameHasStarted, {"失败", "不能进入已开始的游戏桌!"}},
    {kWatchedPlayerGone, {"不能旁观", "旁观对象已断线!"}},
    {kSameAddress, {"失败", "不能与同一IP的人同桌!"}},
    {kScoreTooLow, {"失败", "积分不够了!"}},
};

const std::set<LoginRefusal> kLoginRefusals{LoginRefusal::NoSuchUser,   LoginRefusal::WrongPassword,
                                            LoginRefusal::AccountInUse, LoginRefusal::NoGuests,
                                            LoginRefusal::WrongVersion, LoginRefusal::Banned};

}  // namespace

void Dispatch(const LobbyMessage& message, RoomState& room, RoomOutlet& view, HallOutlet& hall) {
  const auto& [command, payload] = message;
  if (kRoomHandlers.contains(command)) return (RoomMessages(room, view, hall).*kRoomHandlers.at(command))(payload);
  if (kRefusals.contains(command)) return hall.ShowNotice(kRefusals.at(command));
  if (kLoginRefusals.contains(LoginRefusal{command})) return hall.OnLoginReply(LoginRefusal{command});

  switch (command) {
    case kRefreshNow:
      hall.SendPacket(RefreshMessage());
      return;
    case kAnnouncement:
      return hall.ShowNotice({"提示信息", platform::FromGbk(payload)});
    case kLoginAccepted:
      return hall.OnLoginAccepted();
    case kTableData:
    case kMoreTableData:
      return hall.SendToTable(ForwardedMessage(command, payload));
    case kAccountUsedElsewhere:
      return hall.EndWith({"错误", "帐号被别人使用，注意密码保护!"});
    case kOnlineCounts:
      return hall.UpdateOnlineCounts(payload);
  }
}

}  // namespace hall
