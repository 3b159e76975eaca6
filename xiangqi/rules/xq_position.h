#pragma once

#include <array>

#include "xiangqi/rules/board.h"
#include "xiangqi/rules/hash_codes.h"
#include "xiangqi/rules/move_list.h"
#include "xiangqi/rules/occupancy.h"

namespace xiangqi {

// Scores are from the side to move's point of view. A win that is `n` plies away scores `n` less than its constant.
inline constexpr int kMateScore = 10'000;
inline constexpr int kRepetitionScore = 9'900;  // For an opponent who checks perpetually.
inline constexpr int kWinThreshold = 9'800;     // Anything beyond it is one of those two.

// The bits of a repetition's kind.
inline constexpr int kRepeated = 1;
inline constexpr int kOwnChecks = 2;       // The side to move gave check with each of its moves.
inline constexpr int kOpponentChecks = 4;  // So did the other side.

// A position and the moves that led to it. It keeps its value sums and hash code up to date as pieces move.
class XqPosition {
 public:
  static constexpr int kMaxMoveCount = 256;

  enum class Listing { AllMoves, Captures };

  // Both leave red to move. A board on which black is in check is refused, changing nothing: a move looks only for the
  // checks that it can have given, so no later move would see that one.
  void ResetToOpening();
  bool SetUpFromBoard(const Board& board);

  // Forgets the moves so far, which is harmless after a capture: no earlier position can come back.
  void RestartMoveList();

  // Makes the present position the one from which plies count.
  void ResetPly() { m_ply = 0; }

  // Takes a pseudo-legal move. Refuses, changing nothing, if it leaves the mover in check or the move list is full.
  bool PlayMove(Move move);
  void TakeBackMove();

  // The search's null move. It too is refused when the move list is full.
  [[nodiscard]] bool PassTurn();
  void UndoPassTurn();

  // Whether a move between two points obeys the movement rules, whatever it does to the mover's king.
  bool IsPseudoLegal(Move move) const;

  // Replaces `moves` with pseudo-legal ones. A capture's key is larger the dearer the victim and the cheaper the mover.
  void ListMoves(MoveList& moves, Listing listing = Listing::AllMoves) const;

  bool HasNoLegalMove();

  // Whether the side to move is in check: the first looks at the board, the second remembers.
  bool KingAttacked() const;
  bool SideInCheck() const { return LastEntry().givesCheck; }

  bool LastMoveCaptured() const { return LastEntry().captured != kNoPiece; }

  // 0 unless the position has occurred `times` times before, else kRepeated with the bits of those who kept checking.
  int RepetitionKind(int times) const;
  int RepetitionScore(int kind) const;

  // The side that moves at ply 0 would rather play on than draw.
  int DrawScore() const { return m_ply % 2 == 0 ? -20 : 20; }
  int StaticScore() const;

  // With little material left, having to move may be the only thing wrong with a position.
  bool NullMoveAllowed() const { return Sum(m_side) > 200; }
  bool NullMoveConfirmable() const { return Sum(m_side) > 400; }

  // Below 4,096; the same for all moves of one kind of piece to one square.
  int HistoryIndex(Move move) const {
    return (m_board[move.Source()] - SideTag(kRed)) * kSquareCount + move.Destination();
  }

  const Board& Squares() const { return m_board; }
  Side SideToMove() const { return m_side; }
  int Ply() const { return m_ply; }
  int MoveCount() const { return m_moveCount; }  // One more than the moves since the list was restarted.
  int Sum(Side side) const { return LastEntry().totals.sums[side]; }
  HashCode Hash() const { return LastEntry().totals.hash; }

 private:
  // What is added up over all pieces.
  struct Totals {
    HashCode hash;
    std::array<int, 2> sums{};
  };

  // A move and what came of it. The last entry describes the present position, so a take-back has nothing to recount.
  struct MoveEntry {
    Totals totals;
    Move move = kNoMove;  // Also for a pass, and in entry 0.
    Piece captured = kNoPiece;
    bool givesCheck = false;
  };

  const MoveEntry& LastEntry() const { return m_moves[m_moveCount - 1]; }
  bool IsMoveListFull() const { return m_moveCount >= kMaxMoveCount || m_ply >= kMaxMoveCount; }

  bool KingAttackedIn(int ways) const;
  bool Exposes(Move move) const;

  void PutPiece(Square square, Piece piece);
  void LiftPiece(Square square, Piece piece);
  Piece MovePiece(Move move);
  void UnmovePiece(Move move, Piece captured);
  void CountPiece(Totals& totals, Square square, Piece piece, int sign) const;
  MoveEntry& AppendEntry(Move move, Piece captured);
  void DropEntry();

  const HashCodes* m_codes = &SharedHashCodes();
  Board m_board{};
  Occupancy m_occupancy;
  Side m_side = kRed;
  int m_ply = 0;
  int m_moveCount = 1;
  std::array<MoveEntry, kMaxMoveCount> m_moves{};
  std::array<Square, 2> m_kings{kNoSquare, kNoSquare};
};

}  // namespace xiangqi
