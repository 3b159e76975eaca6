#pragma once

// The command bytes that the stand-in server and table program know.
namespace standins {

enum class Request {
  HallEntry = 1,
  Login = 3,
  Start = 9,
  LeaveTable = 10,  // From the table program.
  Sit = 12,
  Invite = 13,
  EnterRoom = 18,
  LeaveRoom = 19,
  Chat = 20,
  ChangeProfile = 23,  // From the account tool.
  Kick = 29,
  Refresh = 32,
  TableTalk = 68,  // From the table program: the words, in UTF-8.
};

enum class Reply {
  LeftSeat = 10,
  SeatTaken = 11,
  SatDown = 12,
  UserRecord = 13,
  Notice = 17,
  EnteredRoom = 18,
  LeftRoom = 19,
  Chat = 20,
  RoomComplete = 22,
  LoginAccepted = 23,
  NoSuchUser = 24,
  WrongPassword = 25,
  NameInUse = 32,
  WrongVersion = 34,
  ProfileChanged = '5',
  ProfileWrongLogin = '7',
  ProfileNotStored = '8',
  ProfileMalformed = '9',
  Ready = 67,
  TableTalk = 68,  // The speaker's id, ',', and the line to show.
  GameStarted = 80,
  AccountUsedElsewhere = 83,
  Invitation = 84,
  Watching = 85,
  StoppedWatching = 86,
  OnlineCounts = 98,
};

}  // namespace standins
