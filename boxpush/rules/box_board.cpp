#include "boxpush/rules/box_board.h"

#include <algorithm>

namespace boxpush {
namespace {

// Decides between walks of the same length.
constexpr std::array kSearchOrder{common::kRight, common::kUp, common::kLeft, common::kDown};

std::optional<Cell> TheOnlyMan(const LevelRows& rows) {
  std::vector<Cell> men;
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < std::ssize(rows[row]); ++column) {
      if (rows[row][column] == '^' || rows[row][column] == '$') men.push_back({column, row});
    }
  }
  return men.size() == 1 ? std::optional(men.front()) : std::nullopt;
}

}  // namespace

CBoxBoard::Square CBoxBoard::SquareFor(char symbol) {
  const bool box = symbol == '#' || symbol == '@';
  if (symbol == '+') return {Ground::Wall};
  if (symbol == '-') return {Ground::Outside};
  return {symbol == '.' || symbol == '@' || symbol == '$' ? Ground::Goal : Ground::Floor, box};
}

bool CBoxBoard::LoadLevel(int number) {
  const auto level = m_levels.find(number);
  if (level == m_levels.end()) return false;
  const LevelRows& rows = level->second;
  const Cell size{static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
  const std::optional<Cell> man = TheOnlyMan(rows);
  if (size.column > kMaxColumns || size.row > kMaxRows || !man) return false;

  m_squares = {};
  for (int row = 0; row < size.row; ++row) {
    for (int column = 0; column < size.column; ++column) At({column, row}) = SquareFor(rows[row][column]);
  }
  m_levelNumber = number;
  m_size = size;
  m_man = *man;
  m_stepCount = 0;
  m_pushes.clear();
  m_path.clear();
  return true;
}

StepResult CBoxBoard::MoveMan(Cell step) {
  m_path.clear();
  return Step(step);
}

StepResult CBoxBoard::Step(Cell step) {
  if (step == Cell{}) return StepResult::Blocked;

  const Cell target = m_man + step;
  const bool pushes = HasBox(target) && IsFree(target + step);
  if (pushes) {
    std::swap(At(target).box, At(target + step).box);
    m_pushes.push_back({m_man, step});
  }
  const bool moves = IsFree(target);
  if (moves) {
    m_man = target;
    ++m_stepCount;
  }

  if (IsSolved()) {
    m_stepCount = 0;
    return StepResult::Solved;
  }
  if (pushes) return StepResult::Pushed;
  return moves ? StepResult::Walked : StepResult::Blocked;
}

bool CBoxBoard::UndoPush() {
  if (!CanUndo()) return false;
  const Push push = m_pushes.back();
  m_pushes.pop_back();
  m_path.clear();
  m_man = push.manBefore;
  std::swap(At(m_man + push.step).box, At(m_man + push.step * 2).box);
  return true;
}

// Breadth first from the target, so that following the links from the man gives the cells in walking order.
std::deque<Cell> CBoxBoard::FindWalkPath(Cell target) const {
  if (!Contains(target) || target == m_man) return {};

  std::array<std::optional<Cell>, kCells> onward;
  onward[IndexOf(target)] = target;
  for (std::deque<Cell> queue{target}; !queue.empty() && !onward[IndexOf(m_man)]; queue.pop_front()) {
    for (const Cell direction : kSearchOrder) {
      const Cell neighbour = queue.front() + direction;
      if (!IsFree(neighbour) || onward[IndexOf(neighbour)]) continue;
      onward[IndexOf(neighbour)] = queue.front();
      queue.push_back(neighbour);
    }
  }

  std::deque<Cell> path;
  for (Cell cell = m_man; cell != target && onward[IndexOf(cell)]; cell = path.back()) {
    path.push_back(*onward[IndexOf(cell)]);
  }
  return path;
}

StepResult CBoxBoard::ClickCell(Cell cell) {
  m_path.clear();
  if (cell == m_man) return StepResult::OwnCell;
  if (GroundAt(cell) == Ground::Wall) return StepResult::Wall;
  if (GroundAt(cell) == Ground::Outside) return StepResult::Outside;
  m_path = FindWalkPath(cell);
  return WalkPath();
}

StepResult CBoxBoard::WalkPath() {
  if (!IsWalking()) return StepResult::Blocked;
  const Cell next = m_path.front();
  m_path.pop_front();
  return Step(next - m_man);
}

bool CBoxBoard::Contains(Cell cell) const {
  return cell.column >= 0 && cell.column < m_size.column && cell.row >= 0 && cell.row < m_size.row;
}

// Where a level has a gap in its walls, its edge stops the man and the boxes.
bool CBoxBoard::IsFree(Cell cell) const { return Contains(cell) && At(cell).ground != Ground::Wall && !At(cell).box; }

bool CBoxBoard::IsSolved() const {
  return std::ranges::none_of(m_squares, [](Square square) { return square.ground == Ground::Goal && !square.box; });
}

}  // namespace boxpush
