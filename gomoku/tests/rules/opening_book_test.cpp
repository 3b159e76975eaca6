#include "gomoku/rules/opening_book.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "gomoku/tests/books.h"
#include "gomoku/tests/positions.h"

namespace gomoku {
namespace {

class OpeningBookTest : public testing::Test {
 protected:
  std::optional<Cell> Play() { return m_book.PlayBookMove(m_board, m_random); }

  OpeningBook m_book;
  Board m_board;
  common::Random m_random{1};
};

TEST_F(OpeningBookTest, PlaysAnyOfItsRepliesTurnedForBlack) {
  std::set<int> replies;
  for (int game = 0; game < 20; ++game) {
    EXPECT_EQ(m_book.LoadOpening(BookOf(SmallBook()), true), (OpeningBook::Opening{{{7, 7}, {6, 8}, {5, 9}}}));
    m_book.FollowBook({8, 6});
    replies.insert(IndexOf(Play().value()));
  }
  EXPECT_THAT(replies, testing::ElementsAre(IndexOf({5, 5}), IndexOf({9, 9})));
}

TEST_F(OpeningBookTest, AnUnknownMoveLeavesItForGood) {
  m_book.LoadOpening(BookOf(SmallBook()), false);
  m_book.FollowBook({0, 0});
  m_book.FollowBook({6, 8});
  EXPECT_FALSE(Play());
}

TEST_F(OpeningBookTest, ADamagedEntryLeavesIt) {
  m_board.Place({9, 5}, kX);
  const std::vector<OpeningBook::Record> cases[] = {
      {{{9, 5}, 1, 99}},           {{{9, 5}, 1, -3}},           {{{9, 5}, -1, 4}, {{1, 1}}},
      {{{9, 5}, 1, 4}, {{15, 0}}}, {{{9, 5}, 1, 4}, {{0, -1}}}, {{{9, 5}, 1, 3}},
  };
  for (std::vector<OpeningBook::Record> records : cases) {
    records.insert(records.begin(), {{{7, 7}}, {{8, 6}}});
    ASSERT_TRUE(m_book.LoadOpening(BookOf(records), false));
    EXPECT_FALSE(Play());
  }
  EXPECT_FALSE(m_book.LoadOpening(BookOf({{{7, 7}}, {{8, 6}}}), false));
  EXPECT_FALSE(m_book.LoadOpening(BookOf({{{7, 7}}, {{8, 6}}, {{7, 7}}}), false));
}

// Checks every line from the record on, and returns how many records that covers.
int CheckLines(const OpeningBook& book, int index, WZ game) {
  const OpeningBook::Record record = book.ReadRecord(index).value();
  EXPECT_TRUE(game.board.IsEmpty(record.cell));
  game.Play(record.cell, SideToMove(game), true);
  EXPECT_FALSE(game.IsOver());
  EXPECT_GE(record.replies, game.moveCount < 5 ? 2 : game.moveCount < 9 ? 1 : 0) << "record " << index;
  int records = 1;
  for (int reply = 0; reply < record.replies; ++reply) records += CheckLines(book, record.firstReply + reply, game);
  return records;
}

TEST_F(OpeningBookTest, TheShippedBooksAreSound) {
  std::istringstream thirdStones("J10 J9 J8 J7 J6 I8 I7 I6 H7 H6 G7 G6 H10 I10 J10 I9 J9 I8 J8 H7 I7 J7 H6 I6");
  for (int opening = 1; opening <= kOpeningCount; ++opening) {
    SCOPED_TRACE(opening);
    std::ostringstream file;
    file << std::ifstream(SOURCE_FOLDER "/assets/books/kj" + std::to_string(opening) + ".dbf").rdbuf();
    char letter = 0;
    int number = 0;
    thirdStones >> letter >> number;
    const OpeningBook::Opening stones{{kCentre, {opening <= 12 ? 8 : 7, 6}, {letter - 'A', 15 - number}}};
    ASSERT_EQ(m_book.LoadOpening(file.str(), false), stones);
    EXPECT_GE(CheckLines(m_book, 3, GameOf({stones[0], stones[1]})), 60);
  }
}

}  // namespace
}  // namespace gomoku
