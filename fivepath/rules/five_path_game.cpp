#include "fivepath/rules/five_path_game.h"

#include <algorithm>
#include <utility>

#include "fivepath/rules/computer_levels.h"

namespace fivepath {
namespace {

// It takes two to capture.
constexpr int kFewestPieces = 2;

}  // namespace

void FivePathGame::NewGame() { StartFrom(m_level == Level::Hard ? NewRootNodeHard() : NewRootNode()); }

void FivePathGame::StartFrom(std::unique_ptr<GameNode> root) {
  m_root = std::move(root);
  m_selection.reset();
  m_before = m_after = StartLayout();
}

bool FivePathGame::CanSelect(int piece) const { return m_root->side == Side::Player && m_root->playerPieces[piece]; }

void FivePathGame::SelectPiece(int piece) {
  if (CanSelect(piece)) m_selection = piece;
}

std::optional<Cell> FivePathGame::Target(Direction direction) const {
  if (!m_selection) return std::nullopt;
  const auto& child = m_root->children[MoveNumber(*m_selection, direction)];
  return child ? child->playerPieces[*m_selection] : std::nullopt;
}

FivePathGame::StepResult FivePathGame::PlayerStep(Direction direction) {
  m_before = *m_root;
  const StepResult result = Advance(MoveNumber(m_selection.value(), direction));
  m_after = *m_root;
  return result;
}

FivePathGame::StepResult FivePathGame::ComputerStep(bool oddSecond) { return Advance(ChooseMove(oddSecond)); }

int FivePathGame::ChooseMove(bool oddSecond) {
  if (m_level == Level::Hard) return ChooseMoveHard(*m_root, oddSecond);
  return m_level == Level::Medium ? ChooseMoveMedium(*m_root) : ChooseMoveEasy(*m_root);
}

FivePathGame::StepResult FivePathGame::Advance(int move) {
  m_selection.reset();
  m_root = std::move(m_root->children[move]);  // The old root takes its other children with it.
  ExpandNode(*m_root);

  const bool canMove = std::ranges::any_of(m_root->children, [](const auto& child) { return child != nullptr; });
  return {m_root->captures, !canMove || CountPieces(m_root->PiecesOf(m_root->side)) < kFewestPieces};
}

}  // namespace fivepath
