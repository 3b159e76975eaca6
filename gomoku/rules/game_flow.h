#pragma once

#include <functional>
#include <string>

#include "common/rules/random.h"
#include "gomoku/rules/opening_book.h"
#include "gomoku/rules/settings.h"
#include "gomoku/rules/wz.h"

namespace gomoku {

// The course of a game against the computer or between two players. No command makes the computer think: the caller
// shows the position first, and then calls ComputerMove if IsComputersTurn.
class GameFlow {
 public:
  // Gives the contents of an opening's book file; nothing, if there is none.
  using BookReader = std::function<std::string(int opening)>;

  GameFlow(WZ& game, const GomokuSettings& settings, common::Random& random, BookReader readBook);

  // Whether a new game would throw away moves that somebody made.
  bool IsUnderWay() const;

  // Returns the number of the opening that it laid out, or 0.
  int NewGame();

  // Plays on the cursor, which must be on an empty cell. Both return the foul, if the move was one.
  ForbiddenKind HumanMoved();
  ForbiddenKind ComputerMove();

  bool IsComputersTurn() const;

  void TakeBack();
  void Resume(const WZ& saved);

  // The computer takes over the colour that is to move.
  void SwitchToComputer();
  void SwitchToTwoPlayers();

  void LeaveBook() { m_book.Leave(); }

 private:
  int LayOutOpening();
  void TakeBackToHumansTurn();

  WZ& m_game;
  const GomokuSettings& m_settings;
  common::Random& m_random;
  BookReader m_readBook;
  OpeningBook m_book;
};

}  // namespace gomoku
