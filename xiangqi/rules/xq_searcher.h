#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/rules/random.h"
#include "xiangqi/rules/xq_move_picker.h"
#include "xiangqi/rules/xq_position.h"

namespace xiangqi {

// Tells the time since any fixed moment.
using Clock = std::function<std::chrono::milliseconds()>;

// How a stored value relates to the position's true score.
enum class Bound : std::int32_t { None, Upper, Lower, Exact };

struct XqHashEntry {
  Move move = kNoMove;
  std::int32_t depth = 0;
  std::int32_t value = 0;  // Wins and losses count their plies from this position, not from the root.
  Bound bound = Bound::None;
  std::uint32_t lock = 0;
};

// The computer player: a principal-variation search that deepens step by step. It works on the game's own position,
// leaves it as it found it, and allocates nothing once it is built.
class XqSearcher {
 public:
  static constexpr int kPlyLimit = 64;
  static constexpr int kNoUsableEntry = -kMateScore;

  enum class NullMove { Allowed, Forbidden };

  struct Statistics {
    std::int64_t nodes = 0;
    int depth = 0;  // Of the last iteration.
    std::chrono::milliseconds elapsed{0};
  };

  XqSearcher(XqPosition& position, common::Random& random, Clock clock);

  // The side to move must have a legal move. No iteration starts after `timeLimit`, but none is cut short either.
  Move ThinkMove(std::chrono::milliseconds timeLimit, int maxDepth);
  const Statistics& LastSearch() const { return m_statistics; }

  // Scores outside the window from alpha to beta are only bounds.
  int SearchRootMoves(int depth);
  int SearchNode(int alpha, int beta, int depth, NullMove nullMove);
  int SearchCaptures(int alpha, int beta);

  // The present position's score if the table settles it, else kNoUsableEntry.
  int LookupHash(int alpha, int beta, int depth) const;
  void StoreHash(Bound bound, int score, int depth, Move best);

  // Lets a move that proved best be tried earlier from now on.
  void CreditMove(Move move, int depth);

  // What a move picker needs.
  const XqPosition& Position() const { return m_position; }
  const std::array<Move, 2>& Killers() const { return m_killers[m_position.Ply()]; }
  void ListMovesByHistory(MoveList& moves) const;

 private:
  static constexpr std::uint32_t kHashMask = 0xFFFF;

  Move OnlyLegalMove();
  void Forget();
  int Jittered(int score);
  int DepthAfterMove(int depth) const;
  std::optional<int> EnterNode(int beta);
  std::optional<int> TryNullMove(int alpha, int beta, int depth);
  int SearchMoves(XqMovePicker& picker, int alpha, int beta, int depth);

  XqPosition& m_position;
  common::Random& m_random;
  Clock m_clock;
  std::array<int, 4096> m_history{};
  std::array<std::array<Move, 2>, kPlyLimit> m_killers{};
  std::vector<XqHashEntry> m_hashTable;
  Move m_rootBestMove = kNoMove;
  Statistics m_statistics;
};

}  // namespace xiangqi
