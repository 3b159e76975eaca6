#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/rules/random.h"
#include "gomoku/rules/board.h"

namespace gomoku {

// Opening n, from 1, has the book kj<n>.dbf.
inline constexpr std::array kOpeningNames{"长星局", "峡月局", "恒星局", "水月局", "流星局", "云月局",
                                          "浦月局", "岚月局", "银月局", "明星局", "斜月局", "名月局",
                                          "寒星局", "溪月局", "疏星局", "花月局", "残月局", "雨月局",
                                          "金星局", "松月局", "丘月局", "新月局", "瑞星局", "山月局"};
inline constexpr int kOpeningCount = kOpeningNames.size();

// A tree of good moves from one opening, and the place that a game has reached in it. Once a game has left the book,
// by an unknown move or at a damaged entry, it does not come back.
class OpeningBook {
 public:
  // A file is a header and then records, in which numbers are decimal fields. Records 1 to 3 are the opening.
  static constexpr std::size_t kHeaderSize = 227;
  static constexpr std::size_t kRecordSize = 43;
  static constexpr std::size_t kFieldSize = 6;
  static constexpr std::size_t kCellField = 0;
  static constexpr std::size_t kRepliesField = 18;
  static constexpr std::size_t kFirstReplyField = 24;

  struct Record {
    Cell cell;
    int replies = 0;     // How many moves may follow,
    int firstReply = 0;  // in consecutive records from this one.
  };

  using Opening = std::array<Cell, 3>;

  // Takes a file's contents and returns the first three stones, if it has them. `turned` turns every cell through the
  // centre.
  std::optional<Opening> LoadOpening(std::string file, bool turned);

  // One of the book's moves for the position reached.
  std::optional<Cell> PlayBookMove(const Board& board, common::Random& random);

  // Goes along with the opponent's move.
  void FollowBook(Cell move);

  void Leave() { m_bookReplies = 0; }

  // Nothing if it lies outside the file or names a cell outside the board.
  std::optional<Record> ReadRecord(int index) const;

 private:
  void Enter(const Record& record);

  std::string m_file;
  bool m_turned = false;
  int m_bookReplies = 0;
  int m_bookFirst = 0;
};

}  // namespace gomoku
