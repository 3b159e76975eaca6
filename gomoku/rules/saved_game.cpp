#include "gomoku/rules/saved_game.h"

#include <algorithm>

#include "common/rules/little_endian.h"

namespace gomoku {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kSideFlagAt = 0;
constexpr std::size_t kPhaseAt = 4;
constexpr std::size_t kMoveCountAt = 8;
constexpr std::size_t kPlayModeAt = 9;
constexpr std::size_t kOwnersAt = 13;
constexpr std::size_t kNumbersAt = kOwnersAt + kCellCount;
constexpr std::size_t kFileSize = kNumbersAt + kCellCount;

// Plays the moves in their order, the two sides in turn. False unless that accounts for every cell.
bool Replay(Bytes owners, Bytes numbers, int moveCount, WZ& game) {
  Side previous = Side::None;
  for (int number = 1; number <= moveCount; ++number) {
    const auto index = static_cast<int>(std::ranges::find(numbers, number) - numbers.begin());
    if (index == kCellCount) return false;
    const auto side = static_cast<Side>(owners[index]);
    if ((side != Side::First && side != Side::Second) || side == previous) return false;
    game.AddStone(CellOf(index), side);
    previous = side;
  }
  const int emptyCells = kCellCount - moveCount;
  return std::ranges::count(owners, 0) == emptyCells && std::ranges::count(numbers, 0) == emptyCells;
}

void MakePlayable(WZ& game) {
  if (game.moveCount == kCellCount) game.phase = Phase::Over;
  if (game.playMode != PlayMode::Computer) return game.ShareBoard();
  if (game.moveCount > 0) game.sideFlag = game.HasBlack(kComputer);
  if (!game.IsOver()) game.GiveTurnByColour();
}

}  // namespace

std::vector<std::uint8_t> EncodeSavedGame(const WZ& game) {
  std::vector<std::uint8_t> file;
  common::AppendLittleEndian(file, game.sideFlag);
  common::AppendLittleEndian(file, static_cast<std::uint32_t>(game.phase));
  common::AppendLittleEndian(file, game.moveCount, 1);
  common::AppendLittleEndian(file, static_cast<std::uint32_t>(game.playMode));
  for (const Cell cell : kAllCells) file.push_back(static_cast<std::uint8_t>(game.board.At(cell)));
  for (const Cell cell : kAllCells) file.push_back(game.moveNumbers[cell]);
  return file;
}

std::optional<WZ> DecodeSavedGame(Bytes file) {
  if (file.size() < kFileSize) return std::nullopt;
  const std::uint32_t sideFlag = common::ReadLittleEndian(file, kSideFlagAt);
  const std::uint32_t phase = common::ReadLittleEndian(file, kPhaseAt);
  const std::uint32_t playMode = common::ReadLittleEndian(file, kPlayModeAt);
  if (sideFlag > 1 || phase > 2 || playMode > 2) return std::nullopt;

  WZ game;
  game.sideFlag = sideFlag == 1;
  game.phase = static_cast<Phase>(phase);
  game.playMode = static_cast<PlayMode>(playMode);
  if (!Replay(file.subspan(kOwnersAt, kCellCount), file.subspan(kNumbersAt, kCellCount), file[kMoveCountAt], game)) {
    return std::nullopt;
  }
  MakePlayable(game);
  return game;
}

}  // namespace gomoku
