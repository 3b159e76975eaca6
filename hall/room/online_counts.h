#pragma once

#include <string_view>
#include <vector>

#include "hall/files/room_files.h"

namespace hall {

// How many people are online, as the server reports it. A count that is missing or absurd is 0.
struct OnlineCounts {
  static OnlineCounts Parse(std::string_view payload, const RoomFile& rooms, int groupCount);

  int total = 0;
  std::vector<int> byRoom;
  std::vector<int> byGroup;
};

}  // namespace hall
