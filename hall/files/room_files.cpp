#include "hall/files/room_files.h"

#include <algorithm>

#include "common/rules/text_lines.h"
#include "hall/files/line_reader.h"
#include "platform/gbk.h"

namespace hall {
namespace {

QString ReadField(LineReader& file) {
  return file.AtEnd() ? QString() : platform::FromGbk(common::CutGbk(file.ReadLine(), LineReader::kLongestField));
}

int ReadNumber(LineReader& file) { return file.AtEnd() ? 0 : file.ReadNumber(); }

RoomRecord ReadRoom(LineReader& file) {
  RoomRecord room;
  room.name = ReadField(file);
  room.program = ReadField(file);
  room.tableCount = std::clamp(ReadNumber(file), 1, kMaxTables);
  room.seatsPerTable = std::clamp(ReadNumber(file), kMinSeats, kMaxSeats);
  room.iconFile = ReadField(file);
  for (int& param : room.params) param = ReadNumber(file);
  room.downloadArg = ReadField(file);
  return room;
}

std::vector<int> ReadRoomNumbers(LineReader& file, int roomCount) {
  std::vector<int> numbers;
  for (int left = ReadNumber(file); left > 0 && !file.AtEnd(); --left) {
    const int number = file.ReadNumber();
    if (number >= 0 && number < roomCount && numbers.size() < kMaxRooms) numbers.push_back(number);
  }
  return numbers;
}

}  // namespace

std::optional<RoomFile> ReadRoomFile(const QString& path) {
  std::optional<LineReader> file = LineReader::Open(path);
  if (!file) return std::nullopt;
  RoomFile rooms;
  for (int left = std::min(ReadNumber(*file), kMaxRooms); left > 0 && !file->AtEnd(); --left) {
    rooms.push_back(ReadRoom(*file));
  }
  return rooms;
}

std::optional<TreeFile> ReadTreeFile(const QString& path, RoomFile& rooms) {
  std::optional<LineReader> file = LineReader::Open(path);
  if (!file) return std::nullopt;
  TreeFile groups;
  for (int left = ReadNumber(*file); left > 0 && !file->AtEnd(); --left) {
    const QString name = ReadField(*file);
    if (groups.size() < kMaxGroups) groups.push_back({name});
  }
  for (int group = 0; group < std::ssize(groups); ++group) {
    groups[group].rooms = ReadRoomNumbers(*file, static_cast<int>(rooms.size()));
    for (const int room : groups[group].rooms) rooms[room].params[0] = group + 1;
  }
  return groups;
}

}  // namespace hall
