#include "xiangqi/rules/xq_position.h"

#include "xiangqi/rules/piece_square_tables.h"
#include "xiangqi/rules/steps.h"

namespace xiangqi {
namespace {

// What it is worth to be the one who moves next.
constexpr int kTempo = 3;

constexpr Board OpeningBoard() {
  Board board{};
  const auto placePair = [&board](Cell redCell, PieceType type) {
    board[SquareAt(redCell)] = MakePiece(kRed, type);
    board[Mirror(SquareAt(redCell))] = MakePiece(kBlack, type);
  };
  constexpr std::array kBackRow{kRook, kKnight, kBishop, kAdvisor, kKing, kAdvisor, kBishop, kKnight, kRook};
  for (int column = 0; column < kColumns; ++column) placePair({column, 9}, kBackRow[column]);
  for (const int column : {1, 7}) placePair({column, 7}, kCannon);
  for (const int column : {0, 2, 4, 6, 8}) placePair({column, 6}, kPawn);
  return board;
}

}  // namespace

void XqPosition::ResetToOpening() { SetUpFromBoard(OpeningBoard()); }

bool XqPosition::SetUpFromBoard(const Board& board) {
  XqPosition fresh;
  for (const Square square : kPoints) {
    if (board[square] == kNoPiece) continue;
    fresh.PutPiece(square, board[square]);
    CountPiece(fresh.m_moves[0].totals, square, board[square], 1);
  }
  fresh.m_side = kBlack;
  if (fresh.KingAttacked()) return false;
  fresh.m_side = kRed;
  *this = fresh;
  RestartMoveList();
  return true;
}

void XqPosition::RestartMoveList() {
  m_moves[0] = {.totals = LastEntry().totals, .givesCheck = KingAttacked()};
  m_moveCount = 1;
  m_ply = 0;
}

inline void XqPosition::PutPiece(Square square, Piece piece) {
  m_board[square] = piece;
  m_occupancy.Toggle(square, SideOf(piece));
  if (TypeOf(piece) == kKing) m_kings[SideOf(piece)] = square;
}

inline void XqPosition::LiftPiece(Square square, Piece piece) {
  m_board[square] = kNoPiece;
  m_occupancy.Toggle(square, SideOf(piece));
  if (TypeOf(piece) == kKing) m_kings[SideOf(piece)] = kNoSquare;
}

// Returns what it captured.
inline Piece XqPosition::MovePiece(Move move) {
  const Piece piece = m_board[move.Source()];
  const Piece captured = m_board[move.Destination()];
  if (captured != kNoPiece) LiftPiece(move.Destination(), captured);
  LiftPiece(move.Source(), piece);
  PutPiece(move.Destination(), piece);
  return captured;
}

inline void XqPosition::UnmovePiece(Move move, Piece captured) {
  const Piece piece = m_board[move.Destination()];
  LiftPiece(move.Destination(), piece);
  PutPiece(move.Source(), piece);
  if (captured != kNoPiece) PutPiece(move.Destination(), captured);
}

// `sign` is 1 for a piece that arrives and -1 for one that leaves.
inline void XqPosition::CountPiece(Totals& totals, Square square, Piece piece, int sign) const {
  totals.sums[SideOf(piece)] += sign * PieceSquareTables::Value(piece, square);
  totals.hash ^= m_codes->Of(piece, square);
}

// Records a move or a pass and switches sides. The caller counts the pieces that moved, and looks for a check.
inline XqPosition::MoveEntry& XqPosition::AppendEntry(Move move, Piece captured) {
  // Field by field: building a whole entry and copying it makes every move a good deal slower.
  MoveEntry& entry = m_moves[m_moveCount];
  entry.totals = LastEntry().totals;
  entry.totals.hash ^= m_codes->side;
  entry.move = move;
  entry.captured = captured;
  entry.givesCheck = false;
  m_side = Opponent(m_side);
  ++m_moveCount;
  ++m_ply;
  return entry;
}

inline void XqPosition::DropEntry() {
  m_side = Opponent(m_side);
  --m_moveCount;
  --m_ply;
}

// Whether the move just made has put the side to move in check, given that it was not before. Most moves happen away
// from the king, and need no look for attackers at all.
inline bool XqPosition::Exposes(Move move) const {
  const int ways = WaysTouched(move, m_kings[m_side]);
  return ways != 0 && KingAttackedIn(ways);
}

bool XqPosition::PlayMove(Move move) {
  if (IsMoveListFull()) return false;
  const Piece piece = m_board[move.Source()];
  const Piece captured = MovePiece(move);
  if (SideInCheck() ? KingAttacked() : Exposes(move)) {
    UnmovePiece(move, captured);
    return false;
  }

  MoveEntry& entry = AppendEntry(move, captured);
  CountPiece(entry.totals, move.Source(), piece, -1);
  CountPiece(entry.totals, move.Destination(), piece, 1);
  if (captured != kNoPiece) CountPiece(entry.totals, move.Destination(), captured, -1);
  entry.givesCheck = Exposes(move);
  return true;
}

void XqPosition::TakeBackMove() {
  if (m_moveCount == 1) return;
  UnmovePiece(LastEntry().move, LastEntry().captured);
  DropEntry();
}

bool XqPosition::PassTurn() {
  if (IsMoveListFull()) return false;
  AppendEntry(kNoMove, kNoPiece);
  return true;
}

void XqPosition::UndoPassTurn() { DropEntry(); }

bool XqPosition::HasNoLegalMove() {
  MoveList moves;
  ListMoves(moves);
  for (const KeyedMove& listed : moves) {
    if (!PlayMove(listed.move)) continue;
    TakeBackMove();
    return false;
  }
  return true;
}

int XqPosition::RepetitionKind(int times) const {
  int kind = kRepeated | kOwnChecks | kOpponentChecks;
  bool ownMove = false;
  for (int i = m_moveCount - 1; m_moves[i].move != kNoMove && m_moves[i].captured == kNoPiece; --i) {
    if (!m_moves[i].givesCheck) kind &= ~(ownMove ? kOwnChecks : kOpponentChecks);
    if (ownMove && m_moves[i - 1].totals.hash.key == Hash().key && --times == 0) return kind;
    ownMove = !ownMove;
  }
  return 0;
}

int XqPosition::RepetitionScore(int kind) const {
  const int win = kRepetitionScore - m_ply;
  const int score = (kind & kOpponentChecks ? win : 0) - (kind & kOwnChecks ? win : 0);
  return score == 0 ? DrawScore() : score;
}

int XqPosition::StaticScore() const {
  const int score = Sum(m_side) - Sum(Opponent(m_side)) + kTempo;
  // The hash table must be able to tell a draw by its score.
  return score == DrawScore() ? score - 1 : score;
}

}  // namespace xiangqi
