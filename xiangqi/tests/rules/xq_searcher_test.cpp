#include "xiangqi/rules/xq_searcher.h"

#include <gmock/gmock.h>

#include <set>

#include "xiangqi/tests/boards.h"

namespace xiangqi {
namespace {

using namespace std::chrono_literals;

constexpr int kNoEntry = XqSearcher::kNoUsableEntry;

class XqSearcherTest : public testing::Test {
 protected:
  XqPosition m_position = MakePosition("");
  common::Random m_random{1};
  std::chrono::milliseconds m_now{0};
  XqSearcher m_searcher{m_position, m_random, [this] { return m_now += 400ms; }};
};

TEST_F(XqSearcherTest, MatesInOneToThreeAgainstItsOwnDefence) {
  struct Case {
    int moves;
    const char* board;
    const char* onlyKey;
  };
  for (const Case& test : std::initializer_list<Case>{
           {1, "Kd0 Ng7 Pg9 ne1 ke9 ad9 af9 be7", "g9f9"},
           {1, "Kf0 Ra8 Nc5 Ci5 ra4 ke9 ad9 af9", "c5d7"},
           {2, "Kf0 Ni7 Ch9 Pg9 cb4 ke9 ad9 af9 be7", "i7g8"},
           {2, "Kf0 Ph7 Rg7 Ng9 ce1 ke9 ad9 af9 be7", "g9f7"},
           {3, "Kd0 Ri7 Nb9 Cc6 ca5 ke9 ad9 af9 be7", "i7e7"},
           {3, "Kd0 Nb7 Cb6 Pa8 nh5 ke9 ad9 af9", "b7d6"},
       }) {
    SCOPED_TRACE(test.board);
    m_position = MakePosition(test.board);
    EXPECT_EQ(m_searcher.ThinkMove(1h, XqSearcher::kPlyLimit), ParseMove(test.onlyKey));
    EXPECT_LT(m_searcher.LastSearch().depth, 2 * test.moves) << "a mate ends the search";
    for (int ply = 0; ply < 2 * test.moves - 1; ++ply) ASSERT_TRUE(m_position.PlayMove(m_searcher.ThinkMove(1h, 6)));
    EXPECT_TRUE(m_position.HasNoLegalMove());
  }
}

// Any change to the order of moves, the pruning or the values shows in the number of nodes.
TEST_F(XqSearcherTest, VisitsTheKnownNodesAndLeavesThePositionAsItWas) {
  struct Case {
    const char* board;
    const char* moves;
    int depth;
    const char* choice;
    int nodes;
  };
  for (const Case& test : std::initializer_list<Case>{
           {"", "", 4, "h0g2", 14'484},
           {"", "h2e2 h9g7 h0g2 i9h9 i0h0 b9c7 h0h6 c6c5 b2d2 a9b9 b0c2", 5, "g6g5", 117'996},
           {"Kd0 Ae1 Ra3 Ng4 Pe6 ke9 ad9 af9 be7 rh7 cb8", "", 6, "d0e0", 268'548},
       }) {
    const XqPosition before = m_position = MakePosition(test.board, test.moves);
    m_random = common::Random(1);
    EXPECT_EQ(m_searcher.ThinkMove(1h, test.depth), ParseMove(test.choice));
    EXPECT_EQ(m_searcher.LastSearch().nodes, test.nodes);
    EXPECT_EQ(m_position.Squares(), before.Squares());
    EXPECT_EQ(m_position.Hash(), before.Hash());
    EXPECT_EQ(m_position.MoveCount(), before.MoveCount());
  }
}

TEST_F(XqSearcherTest, StopsAfterTheIterationThatPassesTheTimeLimit) {
  m_searcher.ThinkMove(800ms, XqSearcher::kPlyLimit);
  EXPECT_EQ(m_searcher.LastSearch().depth, 3);
}

TEST_F(XqSearcherTest, PlaysTheOnlyMoveWithoutSearching) {
  m_position = MakePosition("Kd0 ke9");
  EXPECT_EQ(m_searcher.ThinkMove(1h, 4), ParseMove("d0d1"));
  EXPECT_EQ(m_searcher.LastSearch().nodes, 0);
}

TEST_F(XqSearcherTest, VariesItsOpening) {
  std::set<Square> destinations;
  for (int game = 0; game < 10; ++game) destinations.insert(m_searcher.ThinkMove(1h, 2).Destination());
  EXPECT_GT(destinations.size(), 2U);
}

TEST_F(XqSearcherTest, GoesNoDeeperThanThePlyLimit) {
  // Passes are the one way to gain plies without repeating a position.
  while (m_position.Ply() < XqSearcher::kPlyLimit - 1) ASSERT_TRUE(m_position.PassTurn());
  m_searcher.SearchNode(-kMateScore, kMateScore, 9, XqSearcher::NullMove::Allowed);
  EXPECT_LT(m_searcher.LastSearch().nodes, 100);

  ASSERT_TRUE(m_position.PassTurn());
  EXPECT_EQ(m_searcher.SearchNode(-kMateScore, kMateScore, 9, XqSearcher::NullMove::Allowed), m_position.StaticScore());
}

TEST_F(XqSearcherTest, AStoredMateHoldsAtAnyDepthAndPly) {
  m_searcher.StoreHash(Bound::Exact, kMateScore - 5, 1, ParseMove("h2e2"));
  EXPECT_EQ(m_searcher.LookupHash(0, 1, 9), kMateScore - 5);
  ASSERT_TRUE(m_position.PassTurn() && m_position.PassTurn());
  EXPECT_EQ(m_searcher.LookupHash(0, 1, 9), kMateScore - 7);
  EXPECT_EQ(m_searcher.LookupHash(0, 1, 9), kMateScore - 7);
}

TEST_F(XqSearcherTest, ABoundOutlastsShallowerResultsAndRepetitions) {
  m_searcher.StoreHash(Bound::Lower, 50, 3, ParseMove("h2e2"));
  m_searcher.StoreHash(Bound::Exact, 10, 2, ParseMove("h2e2"));
  m_searcher.StoreHash(Bound::Upper, 4 - kRepetitionScore, 8, kNoMove);
  m_searcher.StoreHash(Bound::Upper, m_position.DrawScore(), 8, kNoMove);
  EXPECT_EQ(m_searcher.LookupHash(0, 50, 3), 50);
  EXPECT_EQ(m_searcher.LookupHash(0, 51, 3), kNoEntry);
  EXPECT_EQ(m_searcher.LookupHash(0, 50, 4), kNoEntry);

  m_searcher.StoreHash(Bound::Exact, kRepetitionScore - 4, 8, ParseMove("h2e2"));
  EXPECT_EQ(m_searcher.LookupHash(0, 50, 1), kNoEntry);
}

}  // namespace
}  // namespace xiangqi
