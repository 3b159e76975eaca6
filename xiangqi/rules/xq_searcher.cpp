#include "xiangqi/rules/xq_searcher.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace xiangqi {
namespace {

// Lower than any score that a move can get.
constexpr int kNoMoveYet = -kMateScore;
constexpr int kNullMoveReduction = 3;
constexpr int kJitterRange = 7;

bool IsDecisive(int score) { return std::abs(score) > kWinThreshold; }
bool IsMate(int score) { return std::abs(score) > kRepetitionScore; }

// Brings a win or a loss `plies` nearer.
int Hastened(int score, int plies) {
  if (!IsDecisive(score)) return score;
  return score > 0 ? score + plies : score - plies;
}

// Advisors and bishops are not worth following up, and pawns only on their own side of the river.
bool IsMinorCapture(const KeyedMove& capture, Side mover) {
  return capture.key < 10 || (capture.key < 20 && OnOwnHalf(capture.move.Destination(), mover));
}

}  // namespace

XqSearcher::XqSearcher(XqPosition& position, common::Random& random, Clock clock)
    : m_position(position), m_random(random), m_clock(std::move(clock)), m_hashTable(kHashMask + 1) {}

// ---- The root ----

Move XqSearcher::ThinkMove(std::chrono::milliseconds timeLimit, int maxDepth) {
  m_statistics = {};
  if (const Move forced = OnlyLegalMove(); forced != kNoMove) return forced;

  Forget();
  m_position.ResetPly();
  const auto start = m_clock();
  while (m_statistics.depth < maxDepth) {
    const int score = SearchRootMoves(++m_statistics.depth);
    m_statistics.elapsed = m_clock() - start;
    if (IsDecisive(score) || m_statistics.elapsed > timeLimit) break;
  }
  return m_rootBestMove;
}

Move XqSearcher::OnlyLegalMove() {
  MoveList moves;
  m_position.ListMoves(moves);
  Move legal = kNoMove;
  for (const KeyedMove& listed : moves) {
    if (!m_position.PlayMove(listed.move)) continue;
    m_position.TakeBackMove();
    if (legal != kNoMove) return kNoMove;
    legal = listed.move;
  }
  return legal;
}

void XqSearcher::Forget() {
  std::ranges::fill(m_hashTable, XqHashEntry{});
  m_killers.fill({kNoMove, kNoMove});
  m_history.fill(0);
  m_rootBestMove = kNoMove;
}

int XqSearcher::SearchRootMoves(int depth) {
  XqMovePicker picker;
  picker.Start(*this, m_rootBestMove);
  int best = kNoMoveYet;
  for (Move move = picker.NextMove(); move != kNoMove; move = picker.NextMove()) {
    if (!m_position.PlayMove(move)) continue;
    const int newDepth = DepthAfterMove(depth);
    const bool promising = best == kNoMoveYet || -SearchNode(-best - 1, -best, newDepth, NullMove::Allowed) > best;
    const int score = promising ? -SearchNode(-kMateScore, -best, newDepth, NullMove::Forbidden) : best;
    m_position.TakeBackMove();

    if (score > best) {
      m_rootBestMove = move;
      best = std::abs(score) < kWinThreshold ? Jittered(score) : score;
    }
  }
  if (m_rootBestMove != kNoMove) CreditMove(m_rootBestMove, depth);
  return best;
}

// Makes the computer vary between moves that look about equally good.
int XqSearcher::Jittered(int score) {
  score += m_random.Below(kJitterRange);
  score -= m_random.Below(kJitterRange);
  return score == m_position.DrawScore() ? score - 1 : score;
}

// ---- Inner nodes ----

// A check costs no depth.
int XqSearcher::DepthAfterMove(int depth) const { return m_position.SideInCheck() ? depth : depth - 1; }

// Counts the node, and scores it if a quicker mate is known already or the position is a repetition.
std::optional<int> XqSearcher::EnterNode(int beta) {
  ++m_statistics.nodes;
  if (const int mated = m_position.Ply() - kMateScore; mated >= beta) return mated;
  if (const int kind = m_position.RepetitionKind(1)) return m_position.RepetitionScore(kind);
  return std::nullopt;
}

int XqSearcher::SearchNode(int alpha, int beta, int depth, NullMove nullMove) {
  if (depth <= 0) return SearchCaptures(alpha, beta);
  if (const auto score = EnterNode(beta)) return *score;
  if (const int score = LookupHash(alpha, beta, depth); score > kNoUsableEntry) return score;
  if (m_position.Ply() >= kPlyLimit) return m_position.StaticScore();

  // Before the null move, whose confirmation changes the killers of this very ply.
  XqMovePicker picker;
  picker.Start(*this, kNoMove);
  if (nullMove == NullMove::Allowed) {
    if (const auto score = TryNullMove(alpha, beta, depth)) return *score;
  }
  return SearchMoves(picker, alpha, beta, depth);
}

// A score of at least beta if the side to move reaches it even by passing, and a search without the pass agrees.
std::optional<int> XqSearcher::TryNullMove(int alpha, int beta, int depth) {
  if (m_position.SideInCheck() || !m_position.NullMoveAllowed() || !m_position.PassTurn()) return std::nullopt;
  const int score = -SearchNode(-beta, 1 - beta, depth - kNullMoveReduction, NullMove::Forbidden);
  m_position.UndoPassTurn();

  if (score < beta || !m_position.NullMoveConfirmable()) return std::nullopt;
  if (SearchNode(alpha, beta, depth, NullMove::Forbidden) < beta) return std::nullopt;
  return score;
}

int XqSearcher::SearchMoves(XqMovePicker& picker, int alpha, int beta, int depth) {
  Bound bound = Bound::Upper;
  int best = kNoMoveYet;
  Move bestMove = kNoMove;
  for (Move move = picker.NextMove(); move != kNoMove; move = picker.NextMove()) {
    if (!m_position.PlayMove(move)) continue;
    const int newDepth = DepthAfterMove(depth);
    // After the first move it is enough to show that a move is no better, which a null window does quickly.
    const bool first = best == kNoMoveYet;
    int score = -SearchNode(first ? -beta : -alpha - 1, -alpha, newDepth, NullMove::Allowed);
    if (!first && score > alpha && score < beta) score = -SearchNode(-beta, -alpha, newDepth, NullMove::Allowed);
    m_position.TakeBackMove();

    best = std::max(best, score);
    if (score <= alpha) continue;
    bestMove = move;
    bound = score >= beta ? Bound::Lower : Bound::Exact;
    if (bound == Bound::Lower) break;
    alpha = score;
  }
  if (best == kNoMoveYet) return m_position.Ply() - kMateScore;

  StoreHash(bound, best, depth, bestMove);
  if (bestMove != kNoMove) CreditMove(bestMove, depth);
  return best;
}

// ---- Leaves ----

int XqSearcher::SearchCaptures(int alpha, int beta) {
  if (const auto score = EnterNode(beta)) return *score;
  if (m_position.Ply() >= kPlyLimit) return m_position.StaticScore();

  const bool inCheck = m_position.SideInCheck();
  int best = kNoMoveYet;
  MoveList moves;
  if (inCheck) {
    ListMovesByHistory(moves);
  } else {
    best = m_position.StaticScore();
    if (best >= beta) return best;
    m_position.ListMoves(moves, XqPosition::Listing::Captures);
    SortMovesByKey(moves);
  }

  for (const KeyedMove& listed : moves) {
    if (!inCheck && IsMinorCapture(listed, m_position.SideToMove())) break;
    if (!m_position.PlayMove(listed.move)) continue;
    best = std::max(best, -SearchCaptures(-beta, -std::max(alpha, best)));
    m_position.TakeBackMove();
    if (best >= beta) break;
  }
  return best == kNoMoveYet ? m_position.Ply() - kMateScore : best;
}

// ---- What the search remembers ----

// Repetitions and draws depend on the way to a position, so their scores are never taken from the table.
int XqSearcher::LookupHash(int alpha, int beta, int depth) const {
  const HashCode hash = m_position.Hash();
  const XqHashEntry& entry = m_hashTable[hash.key & kHashMask];
  if (entry.lock != hash.lock) return kNoUsableEntry;
  if (!IsMate(entry.value)) {
    if (IsDecisive(entry.value) || entry.value == m_position.DrawScore() || entry.depth < depth) return kNoUsableEntry;
  }

  const int score = Hastened(entry.value, -m_position.Ply());
  const bool usable = entry.bound == Bound::Exact || (entry.bound == Bound::Lower && score >= beta) ||
                      (entry.bound == Bound::Upper && score <= alpha);
  return usable ? score : kNoUsableEntry;
}

void XqSearcher::StoreHash(Bound bound, int score, int depth, Move best) {
  const HashCode hash = m_position.Hash();
  XqHashEntry& entry = m_hashTable[hash.key & kHashMask];
  const bool byRepetition = (IsDecisive(score) && !IsMate(score)) || score == m_position.DrawScore();
  if (entry.depth > depth || (byRepetition && best == kNoMove)) return;
  entry = {best, depth, Hastened(score, m_position.Ply()), bound, hash.lock};
}

void XqSearcher::CreditMove(Move move, int depth) {
  m_history[m_position.HistoryIndex(move)] += depth * depth;
  std::array<Move, 2>& killers = m_killers[m_position.Ply()];
  if (killers[0] != move) killers = {move, killers[0]};
}

void XqSearcher::ListMovesByHistory(MoveList& moves) const {
  m_position.ListMoves(moves);
  for (KeyedMove& listed : moves) listed.key = m_history[m_position.HistoryIndex(listed.move)];
  SortMovesByKey(moves);
}

}  // namespace xiangqi
