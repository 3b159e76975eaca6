#include "gomoku/rules/lan_game.h"

#include <utility>

namespace gomoku {

using Kind = LanGame::News::Kind;

LanGame::LanGame(WZ& game, Sender send) : m_game(game), m_send(std::move(send)) {}

void LanGame::Enter(const std::string& localName, std::string peerName, bool renju) {
  m_send({.type = LanMessageType::Enter, .renju = renju, .name = localName});
  BeginMatch(std::move(peerName), renju, /*black=*/false);
}

void LanGame::BeginMatch(std::string peerName, bool renju, bool black) {
  m_peerName = std::move(peerName);
  m_netRenju = renju;
  m_game.playMode = PlayMode::Network;
  // Both sides announce the first game as they do any other, and both ignore it because theirs has begun.
  m_send({LanMessageType::Again});
  BeginGame(black);
}

void LanGame::BeginGame(bool black) {
  m_game.Clear();
  m_game.sideFlag = black;
  m_game.phase = black ? Phase::HumanToMove : Phase::OpponentToMove;
  m_drawOffer = DrawOffer::NotMade;
}

void LanGame::NewGame() {
  if (IsRunning()) return;
  m_send({LanMessageType::Again});
  BeginGame(!m_game.sideFlag);
}

ForbiddenKind LanGame::NetPlayMove() {
  m_send({LanMessageType::Move, m_game.currentMove});
  m_game.phase = Phase::OpponentToMove;
  return m_game.Play(m_game.currentMove, kHuman, m_netRenju);
}

void LanGame::NetResign() {
  if (!IsRunning()) return;
  m_send({LanMessageType::Resign});
  m_game.phase = Phase::Over;
}

void LanGame::NetOfferDraw() {
  if (!MayOfferDraw()) return;
  m_send({LanMessageType::DrawOffer});
  m_drawOffer = DrawOffer::Open;
}

void LanGame::AnswerDrawOffer(bool agree) {
  if (!IsRunning()) return;
  m_send({agree ? LanMessageType::DrawAgreed : LanMessageType::DrawRefused});
  if (agree) m_game.phase = Phase::Over;
}

LanGame::News LanGame::Receive(const LanMessage& message) {
  if (m_game.playMode == PlayMode::Network) return ReceiveInMatch(message);
  if (message.type != LanMessageType::Enter) return {};
  BeginMatch(message.name, message.renju, /*black=*/true);
  return {Kind::Changed};
}

LanGame::News LanGame::ReceiveInMatch(const LanMessage& message) {
  switch (message.type) {
    case LanMessageType::Move:
      return PeerMoved(Turned(message.cell));
    case LanMessageType::Again:
      if (IsRunning()) return {};
      BeginGame(!m_game.sideFlag);
      return {Kind::Changed};
    case LanMessageType::Resign:
      if (!IsRunning()) return {};
      m_game.phase = Phase::Over;
      return {Kind::Resigned};
    case LanMessageType::DrawOffer:
      return {IsRunning() ? Kind::DrawOffered : Kind::Nothing};
    case LanMessageType::DrawAgreed:
      if (m_drawOffer != DrawOffer::Open) return {};
      m_game.phase = Phase::Over;
      return {Kind::Changed};
    case LanMessageType::DrawRefused:
      if (!IsRunning() || m_drawOffer != DrawOffer::Open) return {};
      m_drawOffer = DrawOffer::Refused;
      return {Kind::DrawRefused};
    case LanMessageType::Enter:
      break;
  }
  return {};
}

LanGame::News LanGame::PeerMoved(Cell cell) {
  if (m_game.phase != Phase::OpponentToMove || !m_game.board.IsEmpty(cell)) return {};
  m_game.phase = Phase::HumanToMove;
  return {Kind::Changed, m_game.Play(cell, kComputer, m_netRenju)};
}

void LanGame::Leave() {
  m_game.playMode = PlayMode::Computer;
  m_game.phase = Phase::Over;
  // The computer inherits the peer's stones, so that moves can be taken back and the game played on.
  if (m_game.moveCount > 0) m_game.sideFlag = m_game.HasBlack(kComputer);
}

}  // namespace gomoku
