#include "gomoku/rules/threat_search.h"

#include "gomoku/rules/attacker.h"
#include "gomoku/rules/candidate_map.h"
#include "gomoku/rules/classifiers.h"
#include "gomoku/rules/renju_classifiers.h"

namespace gomoku {
namespace {

// A threat and its answer go `step` deeper; a four of the defender always goes 1 deeper.
struct Reach {
  int step;
  int maxDepth;
};
constexpr Reach kOrdinary{1, 4};
constexpr Reach kDeep{2, 10};

struct Maps {
  CandidateMap attacker;
  CandidateMap defender;
};

class ThreatSearch {
 public:
  ThreatSearch(Board& board, Attacker attacker, Reach reach, std::uint32_t nodeBudget)
      : m_board(board), m_attacker(attacker), m_reach(reach), m_nodeBudget(nodeBudget) {}

  std::optional<Cell> Root(int startDepth) {
    m_rootDepth = startDepth * m_reach.step;
    return FindWin({{m_board, m_attacker.side, Need::ForThree}, {m_board, m_attacker.Defender(), Need::ForFour}},
                   m_rootDepth);
  }

 private:
  // What the attacker can do in one position.
  struct Options {
    std::optional<Cell> five;
    std::optional<Cell> win;
    CellList fours;
    CellList mayBeThrees;
  };

  // The attacker is to move.
  std::optional<Cell> FindWin(const Maps& maps, int depth) {
    const Options options = ListOptions(maps);
    if (options.five) return options.five;

    std::optional<Cell> block;
    for (const Cell cell : maps.defender.Cells()) {
      if (!IsFiveThreat(cell)) continue;
      if (block || !m_attacker.MayPlay(m_board, cell)) return std::nullopt;
      block = cell;
    }
    if (block) return WinsWithBlock(maps, *block, depth) ? block : std::nullopt;
    if (options.win) return options.win;

    // Only white can win with a threat that is never followed up, namely if black may not answer it.
    if (m_attacker.IsBlack() && depth >= m_reach.maxDepth) return std::nullopt;
    for (const Cell cell : options.fours) {
      const std::optional<Cell> reply = m_attacker.FourReply(m_board, cell);
      if (reply && WinsWithFour(maps, cell, *reply, depth)) return cell;
    }
    for (const Cell cell : options.mayBeThrees) {
      if (IsThree(cell) && WinsWithThree(maps, cell, depth)) return cell;
    }
    return std::nullopt;
  }

  // One node: the search goes on after stones have been put on the `changed` cells.
  bool WinsAfter(const Maps& maps, std::initializer_list<Cell> changed, int depth) {
    if (depth > m_reach.maxDepth || m_nodeCount++ > m_nodeBudget) return false;
    return FindWin(Remarked(maps, changed), depth).has_value();
  }

  Maps Remarked(Maps maps, std::initializer_list<Cell> changed) const {
    for (const Cell cell : changed) {
      maps.attacker.MarkLinesThrough(m_board, cell);
      maps.defender.MarkLinesThrough(m_board, cell);
    }
    return maps;
  }

  Options ListOptions(const Maps& maps) {
    Options options;
    for (const Cell cell : maps.attacker.Cells()) {
      // Black's true code is slow to get, and never holds a threat that the plain one lacks.
      const PatternCode plain = ClassifyCell(m_board, cell, m_attacker.side);
      if (plain.HasAtLeast(Shape::LiveThree)) options.mayBeThrees.Add(cell);
      if (!plain.HasAtLeast(Shape::Four) || !m_attacker.MayPlay(m_board, cell)) continue;

      const PatternCode code = AttackerCode(cell);
      if (code.Fives() > 0) {
        options.five = cell;
        break;
      }
      if (IsUnstoppable(code) || IsSoundFourThree(cell, code)) options.win = cell;
      if (code.Fours() == 1) options.fours.Add(cell);
    }
    return options;
  }

  PatternCode AttackerCode(Cell cell) {
    if (m_attacker.IsBlack()) return ClassifyCellRenju(m_board, cell, m_attacker.side);
    return ClassifyCell(m_board, cell, m_attacker.side);
  }

  PatternCode DefenderCode(Cell cell) {
    if (m_attacker.IsBlack()) return ClassifyCell(m_board, cell, m_attacker.Defender());
    return ClassifyCellRenju(m_board, cell, m_attacker.Defender());
  }

  bool IsUnstoppable(PatternCode code) const {
    return m_attacker.IsBlack() ? code.LiveFours() == 1 : code.LiveFours() > 0 || code.Fours() > 1;
  }

  bool IsSoundFourThree(Cell cell, PatternCode code) {
    if (code.Fours() != 1) return false;
    if (m_attacker.IsBlack()) return code.LiveThrees() == 1 && m_attacker.FourReply(m_board, cell);
    return code.LiveThrees() > 0 && FourIsSafe(m_board, cell, m_attacker.side);
  }

  bool IsThree(Cell cell) {
    if (!m_attacker.IsBlack()) return AttackerCode(cell).LiveThrees() > 0;
    return m_attacker.MayPlay(m_board, cell) && AttackerCode(cell).LiveThrees() == 1;
  }

  bool IsFiveThreat(Cell cell) {
    return ClassifyCell(m_board, cell, m_attacker.Defender()).Fives() > 0 && m_attacker.DefenderMayPlay(m_board, cell);
  }

  bool WinsWithFour(const Maps& maps, Cell cell, Cell reply, int depth) {
    return m_attacker.WinsWithFour(m_board, cell, reply, [&] {
      return WinsAfter(maps, {cell, reply}, depth + m_reach.step);
    });
  }

  bool WinsWithThree(const Maps& before, Cell cell, int depth) {
    const TrialStone three(m_board, cell, m_attacker.side);
    const Defences defences = DefencesThrough(cell);
    if (depth >= m_reach.maxDepth && !defences.empty()) return false;
    const Maps maps = Remarked(before, {cell});
    return SurvivesFours(maps, depth, /*afterBlock=*/false) && SurvivesDefences(maps, defences, depth);
  }

  // The attacker has to stop a five, and wins only if that stone threatens too or an earlier three still stands.
  bool WinsWithBlock(const Maps& before, Cell block, int depth) {
    const PatternCode code = AttackerCode(block);
    if (code.LiveFours() == 1 || (!m_attacker.IsBlack() && code.Fours() > 1)) return true;
    if (code.Fours() == 1) {
      if (const auto reply = m_attacker.FourReply(m_board, block)) return WinsWithFour(before, block, *reply, depth);
    }

    const TrialStone stone(m_board, block, m_attacker.side);
    const Maps maps = Remarked(before, {block});
    if (!SurvivesFours(maps, depth, /*afterBlock=*/true)) return false;
    bool hasThree = false;
    for (const Cell cell : maps.attacker.Cells()) {
      if (!ClassifyCell(m_board, cell, m_attacker.side).HasAtLeast(Shape::LiveFour)) continue;
      if (AttackerCode(cell).LiveFours() != 1) continue;
      hasThree = true;
      if (!SurvivesDefences(maps, DefencesThrough(cell), depth)) return false;
    }
    return hasThree || depth == m_rootDepth;
  }

  // Whether the attack goes on after every four that the defender can play instead of defending.
  bool SurvivesFours(const Maps& maps, int depth, bool afterBlock) {
    for (const Cell cell : maps.defender.Cells()) {
      const PatternCode code = DefenderCode(cell);
      if (IsDangerous(code, afterBlock)) return false;
      if (code.Fours() != 1) continue;
      const TrialStone four(m_board, cell, m_attacker.Defender());
      if (!WinsAfter(maps, {cell}, depth + 1)) return false;
    }
    return true;
  }

  // Whether the defender wins the race with a move of this code. Two fours at once are forbidden to black.
  bool IsDangerous(PatternCode code, bool afterBlock) const {
    if (m_attacker.IsBlack()) {
      return code.LiveFours() > 0 || code.Fours() > 1 || (code.Fours() == 1 && code.LiveThrees() > 0);
    }
    const bool liveFour = afterBlock ? code.LiveFours() == 1 : code.LiveFours() > 0;
    return liveFour || (code.Fours() == 1 && code.LiveThrees() == 1);
  }

  Defences DefencesThrough(Cell cell) {
    Defences allowed;
    for (const Cell point : FindThreeDefences(m_board, cell, m_attacker.Defender())) {
      if (m_attacker.DefenderMayPlay(m_board, point)) allowed.Add(point);
    }
    return allowed;
  }

  bool SurvivesDefences(const Maps& maps, const Defences& defences, int depth) {
    return std::ranges::all_of(defences, [&](Cell point) {
      const TrialStone defence(m_board, point, m_attacker.Defender());
      return WinsAfter(maps, {point}, depth + m_reach.step);
    });
  }

  Board& m_board;
  Attacker m_attacker;
  Reach m_reach;
  std::uint64_t m_nodeBudget;
  std::uint64_t m_nodeCount = 0;
  int m_rootDepth = 0;
};

std::optional<Cell> Guard(Board& board, Cell move, Attacker human, std::uint32_t nodeBudget) {
  const auto holds = [&](Cell cell) {
    const TrialStone stone(board, cell, kComputer);
    return !ThreatSearch(board, human, kOrdinary, nodeBudget).Root(1);
  };
  if (holds(move)) return std::nullopt;

  std::optional<Cell> replacement;
  for (const Cell cell : kAllCells) {
    if (cell == move || !board.IsEmpty(cell) || !human.DefenderMayPlay(board, cell) || !holds(cell)) continue;
    replacement = cell;
    // A four may only put the loss off, so a quiet defence is worth looking on for.
    const PatternCode code =
        human.IsBlack() ? ClassifyCell(board, cell, kComputer) : ClassifyCellRenju(board, cell, kComputer);
    if (code.Only(Shape::Four, Shape::LiveFour) == 0) break;
  }
  return replacement;
}

}  // namespace

std::optional<Cell> ThreatSearchRootBlack(Board& board, Side side, int startDepth, std::uint32_t nodeBudget) {
  return ThreatSearch(board, {side, Colour::Black}, kOrdinary, nodeBudget).Root(startDepth);
}

std::optional<Cell> ThreatSearchRootWhite(Board& board, Side side, int startDepth, std::uint32_t nodeBudget) {
  return ThreatSearch(board, {side, Colour::White}, kOrdinary, nodeBudget).Root(startDepth);
}

std::optional<Cell> ThreatSearchRootBlackDeep(Board& board, Side side, int startDepth, std::uint32_t nodeBudget) {
  return ThreatSearch(board, {side, Colour::Black}, kDeep, nodeBudget).Root(startDepth);
}

std::optional<Cell> GuardAgainstBlack(Board& board, Cell move, std::uint32_t nodeBudget) {
  return Guard(board, move, {kHuman, Colour::Black}, nodeBudget);
}

std::optional<Cell> GuardAgainstWhite(Board& board, Cell move, std::uint32_t nodeBudget) {
  return Guard(board, move, {kHuman, Colour::White}, nodeBudget);
}

}  // namespace gomoku
