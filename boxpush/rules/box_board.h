#pragma once

#include <array>
#include <deque>
#include <optional>

#include "boxpush/rules/level_text.h"
#include "common/rules/cell.h"

namespace boxpush {

using common::Cell;

inline constexpr int kMaxColumns = 20;
inline constexpr int kMaxRows = 16;

enum class Ground { Outside, Wall, Floor, Goal };

// What came of a step or a click.
enum class StepResult { OwnCell = 1, Blocked = 2, Wall = 3, Outside = 4, Solved = 5, Pushed = 6, Walked = 7 };

// The warehouse: a level's walls and goals, the boxes, and the man who pushes them. It knows nothing of time or pixels.
class CBoxBoard {
 public:
  // The board is empty until a level is loaded.
  explicit CBoxBoard(std::string_view levelText) : m_levels(ParseLevelText(levelText)) {}

  // Sets the level up with no steps taken. If there is no such level, or it is too large or has not exactly one man,
  // the board stays as it is.
  bool LoadLevel(int number);

  int LevelNumber() const { return m_levelNumber; }
  Cell Size() const { return m_size; }
  Cell Man() const { return m_man; }

  // Any cell may be asked about: beyond the level there is Outside.
  Ground GroundAt(Cell cell) const { return Contains(cell) ? At(cell).ground : Ground::Outside; }
  bool HasBox(Cell cell) const { return Contains(cell) && At(cell).box; }

  // Back at 0 once the level is solved.
  int StepCount() const { return m_stepCount; }

  // One step: Walked, Pushed or Blocked, but Solved whenever every goal has a box afterwards.
  StepResult MoveMan(Cell step);

  // Takes the last push back and puts the man where he stood before it. The steps stay counted.
  bool UndoPush();
  bool CanUndo() const { return !m_pushes.empty(); }

  // A shortest way from the cell next to the man to `target`; empty if there is none. The target itself may hold a box,
  // which the last step then pushes.
  std::deque<Cell> FindWalkPath(Cell target) const;

  // Sends the man to a cell. He takes the first step at once, and the result is that step's, or says why there is none.
  StepResult ClickCell(Cell cell);

  // Takes the next step of that walk.
  StepResult WalkPath();
  bool IsWalking() const { return !m_path.empty(); }

 private:
  struct Square {
    Ground ground = Ground::Outside;
    bool box = false;
  };

  struct Push {
    Cell manBefore;
    Cell step;
  };

  static constexpr int kCells = kMaxColumns * kMaxRows;
  static int IndexOf(Cell cell) { return cell.column * kMaxRows + cell.row; }
  static Square SquareFor(char symbol);

  bool Contains(Cell cell) const;
  Square& At(Cell cell) { return m_squares[IndexOf(cell)]; }
  const Square& At(Cell cell) const { return m_squares[IndexOf(cell)]; }
  bool IsFree(Cell cell) const;
  bool IsSolved() const;
  StepResult Step(Cell step);

  std::map<int, LevelRows> m_levels;
  int m_levelNumber = 1;
  Cell m_size;
  std::array<Square, kCells> m_squares;
  Cell m_man;
  int m_stepCount = 0;
  std::vector<Push> m_pushes;
  std::deque<Cell> m_path;
};

}  // namespace boxpush
