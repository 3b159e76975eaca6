#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The two files that describe the hall's rooms. Whatever they say, the counts and numbers that come out are in range.
namespace hall {

inline constexpr int kMaxRooms = 50;
inline constexpr int kMaxGroups = 10;
inline constexpr int kMaxTables = 200;
inline constexpr int kMinSeats = 2;
inline constexpr int kMaxSeats = 6;

struct RoomRecord {
  // From 1; a room that no group lists may name one that does not exist.
  int GroupNumber() const { return params[0]; }
  bool IsScoreOnly() const { return params[4] != 0; }

  QString name;
  QString program;  // The table program, from the current folder.
  int tableCount = 1;
  int seatsPerTable = kMinSeats;
  QString iconFile;  // From the program folder.
  std::array<int, 7> params{};
  QString downloadArg;  // For the updater when the table program is missing; may be empty.
};

struct RoomGroup {
  QString name;
  std::vector<int> rooms;  // Positions in the room file.
};

// The server knows a room by its position here.
using RoomFile = std::vector<RoomRecord>;
using TreeFile = std::vector<RoomGroup>;

std::optional<RoomFile> ReadRoomFile(const QString& path);

// Also gives each listed room the number of the last group that lists it.
std::optional<TreeFile> ReadTreeFile(const QString& path, RoomFile& rooms);

}  // namespace hall
