#pragma once

#include <memory>
#include <optional>

#include "fivepath/rules/game_node.h"

namespace fivepath {

enum class Level { Easy, Medium, Hard };

// The flow of a game: the player selects a piece and steps, the computer answers.
class FivePathGame {
 public:
  struct StepResult {
    int captures = 0;
    bool won = false;  // The other side has fewer than two pieces, or cannot move.
  };

  FivePathGame() { NewGame(); }

  // Holds from the computer's next answer, and for the layout of the next game.
  void SetLevel(Level level) { m_level = level; }
  Level CurrentLevel() const { return m_level; }

  void NewGame();
  void StartFrom(std::unique_ptr<GameNode> root);

  // Pieces are named by their index. Selecting one that cannot be selected does nothing.
  bool CanSelect(int piece) const;
  void SelectPiece(int piece);
  std::optional<int> Selection() const { return m_selection; }

  // Where the selected piece would land; nothing if it cannot step that way.
  std::optional<Cell> Target(Direction direction) const;

  // The direction must have a target. Unless the step wins, the computer's must follow.
  StepResult PlayerStep(Direction direction);
  StepResult ComputerStep(bool oddSecond);

  const GameNode& Root() const { return *m_root; }

  // Around the player's last step.
  const Layout& Before() const { return m_before; }
  const Layout& After() const { return m_after; }

 private:
  int ChooseMove(bool oddSecond);
  StepResult Advance(int move);

  Level m_level = Level::Hard;
  std::unique_ptr<GameNode> m_root;
  std::optional<int> m_selection;
  Layout m_before;
  Layout m_after;
};

}  // namespace fivepath
