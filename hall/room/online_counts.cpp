#include "hall/room/online_counts.h"

#include <limits>

#include "hall/net/lobby_message.h"

namespace hall {
namespace {

// Keeps a group's sum within an int.
constexpr int kLargestCount = std::numeric_limits<int>::max() / kMaxRooms;

int TakeCount(std::string_view& payload) {
  const int count = TakeNumber(payload).value_or(0);
  return count >= 0 && count <= kLargestCount ? count : 0;
}

}  // namespace

OnlineCounts OnlineCounts::Parse(std::string_view payload, const RoomFile& rooms, int groupCount) {
  TakeNumber(payload);  // The first field has no use.
  OnlineCounts counts{.total = TakeCount(payload), .byGroup = std::vector<int>(groupCount)};
  for (const RoomRecord& room : rooms) {
    counts.byRoom.push_back(TakeCount(payload));
    const int group = room.GroupNumber();
    if (group >= 1 && group <= groupCount) counts.byGroup[group - 1] += counts.byRoom.back();
  }
  return counts;
}

}  // namespace hall
