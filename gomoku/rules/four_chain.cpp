#include "gomoku/rules/four_chain.h"

#include "gomoku/rules/attacker.h"
#include "gomoku/rules/candidate_map.h"
#include "gomoku/rules/classifiers.h"
#include "gomoku/rules/renju_classifiers.h"

namespace gomoku {
namespace {

constexpr int kMaxDepth = 40;
constexpr std::uint64_t kBudgetsOfLongSearch = 4;

// Only a cell in a window with three stones can make a four, so looking at those is looking at the whole board.
class FourChain {
 public:
  FourChain(Board& board, Attacker attacker, std::uint64_t nodeLimit)
      : m_board(board), m_attacker(attacker), m_nodeLimit(nodeLimit) {}

  std::optional<Cell> Root() { return FindWin(CandidateMap(m_board, m_attacker.side, Need::ForFour), 0); }

 private:
  std::optional<Cell> FindWin(const CandidateMap& map, int depth) {
    for (const Cell cell : map.Cells()) {
      if (!m_attacker.MayPlay(m_board, cell)) continue;
      const PatternCode code = m_attacker.IsBlack() ? ClassifyFoursRenju(m_board, cell, m_attacker.side)
                                                    : ClassifyFours(m_board, cell, m_attacker.side);
      if (EndsChain(code, depth) || (code.Fours() == 1 && WinsWithFour(map, cell, depth + 1))) return cell;
    }
    return std::nullopt;
  }

  // White's first move must be a single four: the levels have looked for anything better before they search.
  bool EndsChain(PatternCode code, int depth) const {
    if (m_attacker.IsBlack()) return code.LiveFours() == 1;
    return depth > 0 && (code.LiveFours() > 0 || code.Fours() > 1);
  }

  bool WinsWithFour(const CandidateMap& map, Cell cell, int depth) {
    const std::optional<Cell> reply = m_attacker.FourReply(m_board, cell);
    return reply && m_attacker.WinsWithFour(m_board, cell, *reply, [&] {
      if (depth > kMaxDepth || m_nodeCount++ > m_nodeLimit) return false;
      CandidateMap next = map;
      next.MarkLinesThrough(m_board, cell);
      next.MarkLinesThrough(m_board, *reply);
      return FindWin(next, depth).has_value();
    });
  }

  Board& m_board;
  Attacker m_attacker;
  std::uint64_t m_nodeLimit;
  std::uint64_t m_nodeCount = 0;
};

}  // namespace

std::optional<Cell> FourChainRootBlack(Board& board, Side side, std::uint32_t nodeBudget) {
  return FourChain(board, {side, Colour::Black}, kBudgetsOfLongSearch * nodeBudget).Root();
}

std::optional<Cell> FourChainRootWhite(Board& board, Side side, std::uint32_t nodeBudget) {
  return FourChain(board, {side, Colour::White}, kBudgetsOfLongSearch * nodeBudget).Root();
}

std::optional<Cell> FourChainRootBlackFull(Board& board, Side side, std::uint32_t nodeBudget) {
  return FourChain(board, {side, Colour::Black}, nodeBudget).Root();
}

std::optional<Cell> FourChainRootWhiteFull(Board& board, Side side, std::uint32_t nodeBudget) {
  return FourChain(board, {side, Colour::White}, nodeBudget).Root();
}

}  // namespace gomoku
