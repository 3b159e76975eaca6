#include "hall/files/room_files.h"

#include "hall/room/online_counts.h"
#include "tests/support/window_test.h"

namespace hall {
namespace {

using support::PutFile;
using testing::ElementsAre;

QByteArray Room(const QByteArray& tables, const QByteArray& seats, const QByteArray& group = "9") {
  return "name \r\nt\\p.exe\r\n" + tables + "\r\n" + seats + "\r\ni.bmp\r\n" + group +
         "\r\n0\r\n0\r\n0\r\n1\r\n0\r\n7\r\narg\r\n";
}

class RoomFilesTest : public testing::Test {
 protected:
  support::ScratchFolder m_folder;
};

TEST_F(RoomFilesTest, RoomsAreCountedInTheLastGroupThatListsThem) {
  PutFile("rooms", "4\r\n" + Room("60", "2") + Room(" 7x", "6") + Room("1", "3") + Room("1", "3", "1"));
  PutFile("tree", "2\nA\nB\n3\n0\n1\n2\n1\n2\n");
  RoomFile rooms = ReadRoomFile("rooms").value();
  const TreeFile groups = ReadTreeFile("tree", rooms).value();

  const RoomRecord& room = rooms.at(1);
  EXPECT_EQ(QStringList({room.name, room.program, room.iconFile, room.downloadArg}).join('|'),
            "name |t\\p.exe|i.bmp|arg");
  EXPECT_EQ(std::pair(room.tableCount, room.seatsPerTable), std::pair(7, 6));
  EXPECT_THAT(room.params, ElementsAre(1, 0, 0, 0, 1, 0, 7));
  EXPECT_THAT(groups.at(0).rooms, ElementsAre(0, 1, 2));

  const auto counts = OnlineCounts::Parse("x,25,3,0,7,10", rooms, 2);
  EXPECT_EQ(counts.total, 25);
  EXPECT_THAT(counts.byRoom, ElementsAre(3, 0, 7, 10));
  EXPECT_THAT(counts.byGroup, ElementsAre(13, 7));
  EXPECT_THAT(OnlineCounts::Parse(",1,2147483647,-4,5", rooms, 1).byRoom, ElementsAre(0, 0, 5, 0));
}

TEST_F(RoomFilesTest, CountsAndNumbersOutOfRangeAreBroughtIntoIt) {
  PutFile("rooms", "2000000000\n" + Room("201", "7") + Room("-3", "0").repeated(60));
  RoomFile rooms = ReadRoomFile("rooms").value();
  ASSERT_EQ(rooms.size(), 50);
  EXPECT_EQ(std::pair(rooms[0].tableCount, rooms[0].seatsPerTable), std::pair(200, 6));
  EXPECT_EQ(std::pair(rooms[1].tableCount, rooms[1].seatsPerTable), std::pair(1, 2));

  PutFile("tree", "12\n" + QByteArray("group\n").repeated(12) + "2000000000\n-1\n49\n50\n");
  const TreeFile groups = ReadTreeFile("tree", rooms).value();
  ASSERT_EQ(groups.size(), 10);
  EXPECT_THAT(groups[0].rooms, ElementsAre(49));

  PutFile("rooms", "3\n" + Room("5", "4").chopped(5));
  EXPECT_THAT(ReadRoomFile("rooms").value(), ElementsAre(testing::Field(&RoomRecord::downloadArg, "")));
}

}  // namespace
}  // namespace hall
