#include "gomoku/rules/game_flow.h"

#include <utility>

#include "gomoku/rules/computer_player.h"

namespace gomoku {

GameFlow::GameFlow(WZ& game, const GomokuSettings& settings, common::Random& random, BookReader readBook)
    : m_game(game), m_settings(settings), m_random(random), m_readBook(std::move(readBook)) {}

bool GameFlow::IsUnderWay() const { return !m_game.IsOver() && m_game.moveCount != (m_game.sideFlag ? 1 : 0); }

int GameFlow::NewGame() {
  m_book.Leave();
  m_game.Clear();
  if (m_game.playMode == PlayMode::TwoPlayers) {
    m_game.sideFlag = false;
    m_game.phase = Phase::HumanToMove;
    return 0;
  }

  const ComputerColour colour = m_settings.computerColour;
  m_game.sideFlag = colour == ComputerColour::Black || (colour != ComputerColour::White && !m_game.sideFlag);
  const int opening = IsProfessional(m_settings.currentLevel) ? LayOutOpening() : 0;
  m_game.GiveTurnByColour();
  return opening;
}

int GameFlow::LayOutOpening() {
  const int choice = m_settings.openingChoice;
  const int opening = choice == kRandomOpening ? 1 + m_random.Below(kOpeningCount) : choice;
  if (opening < 1 || opening > kOpeningCount) return 0;

  const auto stones = m_book.LoadOpening(m_readBook(opening), /*turned=*/m_game.sideFlag);
  if (!stones) return 0;
  for (const Cell cell : *stones) m_game.AddStone(cell, m_game.IsComputersColour() ? kComputer : kHuman);
  return opening;
}

ForbiddenKind GameFlow::HumanMoved() {
  m_game.moveReason = MoveReason::Pattern;
  if (m_game.playMode == PlayMode::TwoPlayers) {
    const bool white = std::exchange(m_game.sideFlag, !m_game.sideFlag);
    return m_game.Play(m_game.currentMove, white ? Side::Second : Side::First, m_settings.renjuTwoPlayer);
  }
  m_book.FollowBook(m_game.currentMove);
  m_game.phase = Phase::OpponentToMove;
  return m_game.Play(m_game.currentMove, kHuman, IsProfessional(m_settings.currentLevel));
}

bool GameFlow::IsComputersTurn() const {
  return m_game.playMode == PlayMode::Computer && m_game.phase == Phase::OpponentToMove;
}

ForbiddenKind GameFlow::ComputerMove() {
  const Level level = m_settings.currentLevel;
  if (!UsesBook(level)) m_book.Leave();
  const std::optional<Cell> bookMove = m_book.PlayBookMove(m_game.board, m_random);
  const std::optional<Choice> choice = bookMove
                                           ? Choice{*bookMove, MoveReason::Book}
                                           : ComputerPlayer(level, m_settings.nodeBudget, m_random).ChooseMove(m_game);
  if (!choice) {
    m_game.phase = Phase::Over;
    return ForbiddenKind::None;
  }
  m_game.currentMove = choice->cell;
  m_game.moveReason = choice->reason;
  m_game.phase = Phase::HumanToMove;
  return m_game.Play(choice->cell, kComputer, IsProfessional(level));
}

void GameFlow::TakeBack() {
  m_book.Leave();
  if (m_game.moveCount == 0) return;
  if (m_game.playMode == PlayMode::TwoPlayers) {
    m_game.RemoveLastStone();
    m_game.sideFlag = !m_game.sideFlag;
    m_game.phase = Phase::HumanToMove;
  } else if (m_game.IsOver() || (m_game.phase == Phase::HumanToMove && m_game.moveCount >= 2)) {
    TakeBackToHumansTurn();
  }
  m_game.winLine.clear();
  if (m_game.moveCount > 0) m_game.currentMove = m_game.LastStone();
}

void GameFlow::TakeBackToHumansTurn() {
  do {
    m_game.RemoveLastStone();
    m_game.GiveTurnByColour();
  } while (IsComputersTurn() && m_game.moveCount > 0);
}

void GameFlow::Resume(const WZ& saved) {
  m_book.Leave();
  m_game = saved;
}

void GameFlow::SwitchToComputer() {
  if (m_game.playMode != PlayMode::TwoPlayers) return;
  m_game.playMode = PlayMode::Computer;
  m_game.sideFlag = m_game.IsBlacksTurn();
  if (!m_game.sideFlag) m_game.board.SwapSides();
  if (!m_game.IsOver()) m_game.phase = Phase::OpponentToMove;
}

void GameFlow::SwitchToTwoPlayers() {
  if (m_game.playMode != PlayMode::Computer) return;
  m_book.Leave();
  m_game.ShareBoard();
}

}  // namespace gomoku
