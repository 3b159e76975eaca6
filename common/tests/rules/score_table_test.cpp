#include "common/rules/score_table.h"

#include <gmock/gmock.h>

namespace common {
namespace {

using Entry = ScoreTable::Entry;

ScoreTable HundredDownToTen() {
  ScoreTable table;
  for (int score = 10; score <= 100; score += 10) table.Insert(score, "old");
  return table;
}

TEST(ScoreTable, AnEqualScoreGoesAboveTheOldOneAndTheLastDropsOut) {
  EXPECT_EQ(ScoreTable().RankOf(0), 0);
  ScoreTable table = HundredDownToTen();
  EXPECT_FALSE(table.RankOf(9));
  table.Insert(70, "new");
  EXPECT_EQ(table.Entries()[3], (Entry{"70", "new"}));
  EXPECT_EQ(table.Entries()[4], (Entry{"70", "old"}));
  EXPECT_EQ(table.Entries()[9], (Entry{"20", "old"}));
}

TEST(ScoreTable, ADamagedFileLoadsAsFarAsItGoes) {
  const ScoreTable table = ScoreTable::Parse("120abc\nA" + std::string(100, '\xB0') + "\nnoise\nB\rC\n7");
  EXPECT_EQ(table.Entries()[0], (Entry{"120abc", "A" + std::string(76, '\xB0')}));
  EXPECT_EQ(table.Entries()[1], (Entry{"0", "B"}));
  EXPECT_EQ(table.Entries()[2], (Entry{"7", ""}));
  EXPECT_EQ(table.Entries()[9], Entry());
  EXPECT_EQ(table.RankOf(119), 1);
}

TEST(ScoreTable, ANameNeverSpillsIntoTheNextLine) {
  ScoreTable table;
  table.Insert(2, "A" + std::string(80, '\xB0'));
  table.Insert(1, "B\n999");
  EXPECT_THAT(table.Text(), testing::StartsWith("2\nA" + std::string(58, '\xB0') + "\n1\nB\n0\n\n"));
}

}  // namespace
}  // namespace common
