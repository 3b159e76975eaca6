#pragma once

namespace hall {

// The command bytes of the server's messages, but for the refusals of a login.
enum ServerCommand {
  kRefreshNow = 1,
  kSeatLeft = 10,
  kSeatRefused = 11,
  kSeatTaken = 12,
  kUserRecord = 13,
  kAnnouncement = 17,
  kUserEnters = 18,
  kUserLeaves = 19,
  kChat = 20,
  kListComplete = 22,
  kLoginAccepted = 23,
  kTableData = 65,
  kReady = 67,
  kPlayerMessage = 68,
  kPlayerReturns = 69,
  kOtherPlayerReturned = 70,  // Only ever passed to a table program.
  kMoreTableData = 71,
  kGameStarts = 80,
  kGameHasStarted = 81,
  kRoomFull = 82,
  kAccountUsedElsewhere = 83,
  kInvitation = 84,
  kWatchingStarts = 85,
  kWatchingStops = 86,
  kWatchedPlayerGone = 87,
  kSameAddress = 97,
  kOnlineCounts = 98,
  kScoreTooLow = 99,
};

}  // namespace hall
