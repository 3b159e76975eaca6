#include "xiangqi/rules/chess_game.h"

#include <utility>

namespace xiangqi {
namespace {

constexpr int kRepetitionsThatEnd = 3;
constexpr int kMovesWithoutCapture = 100;

}  // namespace

ChessGame::ChessGame(common::Random& random, Clock clock) : m_searcher(m_position, random, std::move(clock)) {}

void ChessGame::Start(Players players, Level level) {
  m_bComputerRed = players == Players::ComputerRed;
  m_bTwoPlayers = players == Players::TwoHumans;
  m_level = level;
  m_selection.reset();
  m_lastMove.reset();
  m_verdict.reset();
  m_nGameState = m_bComputerRed ? GameState::ComputerThinking : GameState::HumanToMove;
}

void ChessGame::End() {
  m_selection.reset();
  m_nGameState = GameState::NotRunning;
}

ChessGame::ClickResult ChessGame::Click(Square square) {
  if (m_nGameState != GameState::HumanToMove) return ClickResult::Ignored;
  if (BelongsTo(m_position.Squares()[square], m_position.SideToMove())) {
    m_selection = square;
    return ClickResult::Selected;
  }
  return m_selection && Play({*m_selection, square}, Mover::Human) ? ClickResult::Moved : ClickResult::Ignored;
}

Move ChessGame::Think() { return m_searcher.ThinkMove(m_level.TimeLimit(), m_level.m_nMaxDepth); }

void ChessGame::PlayComputerMove(Move move) { Play(move, Mover::Computer); }

bool ChessGame::Play(Move move, Mover mover) {
  if (!m_position.IsPseudoLegal(move) || !m_position.PlayMove(move)) return false;
  if (m_position.LastMoveCaptured()) m_position.RestartMoveList();
  m_lastMove = move;
  m_selection.reset();

  m_verdict = Judge(mover);
  if (m_verdict) {
    End();
  } else {
    m_nGameState = mover == Mover::Human && !m_bTwoPlayers ? GameState::ComputerThinking : GameState::HumanToMove;
  }
  return true;
}

std::optional<Ending> ChessGame::Judge(Mover mover) {
  const bool human = mover == Mover::Human;
  if (m_position.HasNoLegalMove()) return human ? Ending::HumanWon : Ending::ComputerWon;

  // By its kind and not by its score, which fades with every ply and would read as a draw late in a game.
  if (const int kind = m_position.RepetitionKind(kRepetitionsThatEnd)) {
    const bool moverChecked = (kind & kOpponentChecks) != 0;
    const bool otherChecked = (kind & kOwnChecks) != 0;
    if (moverChecked == otherChecked) return Ending::Repetition;
    return moverChecked == human ? Ending::HumanKeptChecking : Ending::ComputerKeptChecking;
  }
  if (m_position.MoveCount() > kMovesWithoutCapture) return Ending::MoveLimit;
  return std::nullopt;
}

}  // namespace xiangqi
