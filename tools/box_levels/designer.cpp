#include "tools/box_levels/designer.h"

#include <algorithm>
#include <cstdlib>

#include "tools/box_levels/solver.h"

namespace box_levels {
namespace {

constexpr int kSketches = 60;         // Rooms from which the most promising is picked.
constexpr int kAlterations = 4000;    // Tried on that room.
constexpr int kFirstSlack = 70;       // The merit that an alteration may lose at first; at the end it may lose none.
constexpr int kTolerancePercent = 4;  // Of the difficulty.

// What each of these adds to a draft's merit, or takes from it.
constexpr int kSpellBonus = 8;
constexpr int kIslandBonus = 20;
constexpr int kMostIslandsCounted = 3;
constexpr int kMissPenalty = 10;  // For each point of difficulty, push or square of floor off the brief.
constexpr int kBoxOnGoalPenalty = 25;
constexpr int kUnusedSquarePenalty = 8;
constexpr int kWastedSquarePenalty = 40;
constexpr int kEmptySquarePenalty = 8;
constexpr int kCornerPenalty = 3;

// A room with more positions than this is too open to be a puzzle, and slow to judge.
std::size_t PositionLimit(const Brief& brief) { return 12'000 + 3 * brief.difficulty * brief.difficulty; }

// Counts the corners of the walls. Few of them make a room look built rather than dug.
int Raggedness(Squares floor) {
  const Squares edges = floor ^ floor.Moved(common::kRight);
  return (edges ^ edges.Moved(common::kDown)).Count();
}

// Counts the squares with nothing but floor all around. Nothing can go wrong on them, so they are dull.
int Emptiness(Squares floor) {
  const Squares wide = floor & floor.Moved(common::kLeft) & floor.Moved(common::kRight);
  return (wide & wide.Moved(common::kUp) & wide.Moved(common::kDown)).Count();
}

// Counts the walls that stand free. A way round them lets the man get behind a box.
int Islands(Squares floor) {
  const Squares across = floor & floor.Moved(common::kRight);
  const Squares along = floor & floor.Moved(common::kDown);
  const Squares blocks = across & across.Moved(common::kDown);
  return 1 - floor.Count() + across.Count() + along.Count() - blocks.Count();  // By Euler's formula.
}

struct Draft {
  Puzzle puzzle;
  Solution solution;
  int merit;
};

// Improves a room step by step, judging each by the best level that it holds.
class Designer {
 public:
  Designer(const Brief& brief, common::Random& random) : m_brief(brief), m_architect(brief.style, random) {}

  std::optional<Puzzle> Run() {
    const std::optional<Draft> sketch = BestSketch();
    if (!sketch) return std::nullopt;
    Draft draft = Improved(*sketch);
    if (!MeetsBrief(draft)) return std::nullopt;
    Puzzle& puzzle = draft.puzzle;
    puzzle.man = m_architect.AnyOf(puzzle.man.Flood(puzzle.room.floor - puzzle.boxes));
    return puzzle;
  }

 private:
  std::optional<Draft> BestSketch() {
    std::optional<Draft> best;
    for (int i = 0; i < kSketches; ++i) {
      const std::optional<Room> room = m_architect.NewRoom();
      const std::optional<Draft> draft = room ? Judge(*room) : std::nullopt;
      if (draft && (!best || draft->merit > best->merit)) best = draft;
    }
    return best;
  }

  // Putting up with small losses lets the search out of a room that no single alteration improves.
  Draft Improved(Draft current) {
    Draft best = current;
    for (int left = kAlterations; left > 0; --left) {
      const std::optional<Draft> draft = Judge(m_architect.Altered(current.puzzle.room));
      if (draft && draft->merit >= current.merit - kFirstSlack * left / kAlterations) current = *draft;
      if (current.merit > best.merit) best = current;
    }
    return best;
  }

  // The best level in the room. In a good room all of the floor matters and the walks are short.
  std::optional<Draft> Judge(const Room& room) {
    if (!m_solver.Explore(room, PositionLimit(m_brief)) || m_solver.Positions().empty()) return std::nullopt;
    const auto promise = [&](const Solver::Position& position) { return Promise(position, room); };
    const Solver::Position& start = *std::ranges::max_element(m_solver.Positions(), {}, promise);
    const Puzzle puzzle{room, start.boxes, start.manArea.First()};
    const Solution solution = m_solver.Solve(puzzle.boxes, puzzle.man).value();
    if (solution.idleBoxes) return std::nullopt;

    const int steps = static_cast<int>(solution.moves.size());
    const int spare = kUnusedSquarePenalty * (room.floor - solution.used).Count() +
                      kWastedSquarePenalty * solution.Wasted(room).Count();
    return Draft{puzzle, solution, promise(start) + Looks(room.floor) - spare - steps / 2};
  }

  int Looks(Squares floor) const {
    const int misfit = std::abs(floor.Count() - m_brief.floorSquares);
    return kIslandBonus * std::min(Islands(floor), kMostIslandsCounted) - kMissPenalty * misfit -
           kCornerPenalty * Raggedness(floor) - kEmptySquarePenalty * Emptiness(floor);
  }

  // Above all a start must be as hard as the brief says, and that through changes of box rather than long hauls.
  int Promise(const Solver::Position& position, const Room& room) const {
    const Effort effort = position.effort;
    const int miss =
        std::abs(effort.Difficulty() - m_brief.difficulty) + std::max(0, m_brief.fewestPushes - effort.pushes);
    return kSpellBonus * effort.spells - kMissPenalty * miss -
           kBoxOnGoalPenalty * (position.boxes & room.goals).Count();
  }

  bool MeetsBrief(const Draft& draft) const {
    const Effort effort = draft.solution.effort;
    const int miss = std::abs(effort.Difficulty() - m_brief.difficulty);
    return miss <= m_brief.difficulty * kTolerancePercent / 100 && effort.pushes >= m_brief.fewestPushes &&
           !draft.solution.Wasted(draft.puzzle.room);
  }

  Brief m_brief;
  Architect m_architect;
  Solver m_solver;
};

}  // namespace

std::optional<Puzzle> Design(const Brief& brief, common::Random& random) { return Designer(brief, random).Run(); }

}  // namespace box_levels
