// The stand-in game server. It lies in a folder below the hall's and serves the rooms, host and port that the hall's
// own files name.

#include <QCoreApplication>

#include "hall/files/hall_config.h"
#include "hall/files/last_host_file.h"
#include "hall/files/verify_file.h"
#include "platform/paths.h"
#include "standins/loopback.h"
#include "standins/server/game_server.h"

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  const QString accounts = platform::ProgramFile("accounts.json");
  platform::SetProgramFolder(platform::ProgramFile(".."));

  const hall::RoomFile rooms = hall::ReadRoomFile(platform::ProgramFile("room.cfg")).value_or(hall::RoomFile());
  standins::GameServer server(rooms, accounts, hall::ReadVerifyByte());
  return standins::ServeOnLoopback(server, hall::LastHostFile::Load(), hall::HallConfig::Load().serverPort);
}
