#pragma once

#include <functional>
#include <string>

#include "gomoku/rules/lan_message.h"
#include "gomoku/rules/wz.h"

namespace gomoku {

// One side of a match over the network. Each side judges every move itself, and sees the board from its own end.
class LanGame {
 public:
  using Sender = std::function<void(const LanMessage&)>;

  // What a message from the peer means for the player.
  struct News {
    enum class Kind { Nothing, Changed, Resigned, DrawOffered, DrawRefused };

    Kind kind = Kind::Nothing;
    ForbiddenKind foul = ForbiddenKind::None;
  };

  LanGame(WZ& game, Sender send);

  // For the side that connected, which chooses the rules and begins with white. The other side waits for its message.
  void Enter(const std::string& localName, std::string peerName, bool renju);

  // Once a game is over; the colours change.
  void NewGame();

  // Plays on the cursor, which must be on an empty cell, and returns the foul if the move was one.
  ForbiddenKind NetPlayMove();
  void NetResign();
  void NetOfferDraw();
  void AnswerDrawOffer(bool agree);

  // What the peer has no right to send is ignored.
  News Receive(const LanMessage& message);

  // Leaves the position as a finished game against the computer.
  void Leave();

  bool IsRunning() const { return m_game.playMode == PlayMode::Network && !m_game.IsOver(); }
  bool MayOfferDraw() const { return IsRunning() && m_drawOffer == DrawOffer::NotMade; }
  bool NetRenju() const { return m_netRenju; }
  const std::string& PeerName() const { return m_peerName; }

 private:
  enum class DrawOffer { NotMade, Open, Refused };

  void BeginMatch(std::string peerName, bool renju, bool black);
  void BeginGame(bool black);
  News ReceiveInMatch(const LanMessage& message);
  News PeerMoved(Cell cell);

  WZ& m_game;
  Sender m_send;
  std::string m_peerName;
  bool m_netRenju = false;
  DrawOffer m_drawOffer = DrawOffer::NotMade;  // This side's; there is one to a game.
};

}  // namespace gomoku
