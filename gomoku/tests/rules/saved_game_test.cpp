#include "gomoku/rules/saved_game.h"

#include <gmock/gmock.h>

#include "gomoku/tests/positions.h"

namespace gomoku {
namespace {

constexpr int kOwners = 13;
constexpr int kNumbers = 238;

// Two players; black has played (0, 1) and (2, 0), white (1, 0).
std::vector<std::uint8_t> File(std::initializer_list<std::pair<int, int>> changes = {}) {
  std::vector<std::uint8_t> file{1, 0, 0, 0, 2, 0, 0, 0, 3, 1, 0, 0, 0};
  file.resize(463);
  for (int number = 0; const int index : {1, 15, 30}) {
    file[kOwners + index] = static_cast<std::uint8_t>(1 + number % 2);
    file[kNumbers + index] = static_cast<std::uint8_t>(++number);
  }
  for (const auto& [offset, value] : changes) file[offset] = static_cast<std::uint8_t>(value);
  return file;
}

TEST(SavedGame, IsWrittenAndReadByteForByte) {
  EXPECT_EQ(EncodeSavedGame(GameOf({{0, 1}, {1, 0}, {2, 0}})), File());
  EXPECT_EQ(EncodeSavedGame(DecodeSavedGame(File()).value()), File());
}

TEST(SavedGame, IsRefusedIfItIsShortOrContradictsItself) {
  EXPECT_FALSE(DecodeSavedGame(std::span(File().data(), 462)));
  const std::pair<int, int> damages[] = {
      {0, 2},
      {3, 0x80},
      {4, 3},
      {9, 3},
      {8, 2},
      {8, 4},
      {8, 255},
      {kOwners + 1, 3},
      {kOwners + 1, 0},
      {kOwners + 1, 2},
      {kOwners + 99, 1},
      {kNumbers + 1, 2},
      {kNumbers + 1, 0},
      {kNumbers + 99, 3},
  };
  for (const auto& damage : damages) EXPECT_FALSE(DecodeSavedGame(File({damage}))) << "offset " << damage.first;
}

TEST(SavedGame, AGameFromTheNetworkGoesOnBetweenTwoPlayers) {
  const auto asBlack = File({{9, 2}, {4, 1}, {kOwners + 1, 2}, {kOwners + 15, 1}, {kOwners + 30, 2}});
  EXPECT_EQ(EncodeSavedGame(DecodeSavedGame(asBlack).value()), File());
  EXPECT_EQ(EncodeSavedGame(DecodeSavedGame(File({{9, 2}, {0, 0}})).value()), File());
  EXPECT_TRUE(DecodeSavedGame(File({{9, 2}, {4, 0}})).value().IsOver());
}

TEST(SavedGame, NeverWaitsForAMoveThatWillNotCome) {
  EXPECT_EQ(DecodeSavedGame(File({{4, 1}})).value().phase, Phase::HumanToMove);
  EXPECT_EQ(DecodeSavedGame(File({{4, 1}, {9, 0}})).value().phase, Phase::HumanToMove);
  EXPECT_TRUE(DecodeSavedGame(EncodeSavedGame(GameOf({kAllCells.begin(), kAllCells.end()}))).value().IsOver());
}

}  // namespace
}  // namespace gomoku
