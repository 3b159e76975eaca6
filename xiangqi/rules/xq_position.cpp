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

void XqPosition::SetUpFromBoard(const Board& board) {
  XqPosition fresh;
  for (const Square square : kPoints) {
    if (board[square] != kNoPiece) fresh.AddPiece(square, board[square]);
  }
  *this = fresh;
  RestartMoveList();
}

void XqPosition::RestartMoveList() {
  m_moves[0] = {.givesCheck = KingAttacked()};
  m_moveCount = 1;
  m_ply = 0;
}

inline void XqPosition::AddPiece(Square square, Piece piece) {
  m_board[square] = piece;
  m_sums[SideOf(piece)] += PieceSquareTables::Value(piece, square);
  m_hash ^= m_codes->Of(piece, square);
  if (TypeOf(piece) == kKing) m_kings[SideOf(piece)] = square;
}

inline Piece XqPosition::RemovePiece(Square square) {
  const Piece piece = m_board[square];
  m_board[square] = kNoPiece;
  m_sums[SideOf(piece)] -= PieceSquareTables::Value(piece, square);
  m_hash ^= m_codes->Of(piece, square);
  if (TypeOf(piece) == kKing) m_kings[SideOf(piece)] = kNoSquare;
  return piece;
}

inline void XqPosition::MovePiece(MoveEntry& entry) {
  const Square destination = entry.move.Destination();
  entry.captured = m_board[destination] == kNoPiece ? kNoPiece : RemovePiece(destination);
  AddPiece(destination, RemovePiece(entry.move.Source()));
}

inline void XqPosition::UnmovePiece(const MoveEntry& entry) {
  const Square destination = entry.move.Destination();
  AddPiece(entry.move.Source(), RemovePiece(destination));
  if (entry.captured != kNoPiece) AddPiece(destination, entry.captured);
}

inline void XqPosition::SwitchSide() {
  m_side = Opponent(m_side);
  m_hash ^= m_codes->side;
}

bool XqPosition::PlayMove(Move move) {
  if (IsMoveListFull()) return false;
  MoveEntry& entry = m_moves[m_moveCount];
  entry.keyBefore = m_hash.key;
  entry.move = move;
  MovePiece(entry);
  // Most moves happen away from both kings, and then the slow look for attackers can be spared.
  if ((SideInCheck() || BearsOnKing(move, m_kings[m_side])) && KingAttacked()) {
    UnmovePiece(entry);
    return false;
  }
  SwitchSide();
  entry.givesCheck = BearsOnKing(move, m_kings[m_side]) && KingAttacked();
  ++m_moveCount;
  ++m_ply;
  return true;
}

void XqPosition::TakeBackMove() {
  if (m_moveCount == 1) return;
  --m_ply;
  SwitchSide();
  UnmovePiece(m_moves[--m_moveCount]);
}

bool XqPosition::PassTurn() {
  if (IsMoveListFull()) return false;
  m_moves[m_moveCount++] = {.keyBefore = m_hash.key};
  ++m_ply;
  SwitchSide();
  return true;
}

void XqPosition::UndoPassTurn() {
  --m_moveCount;
  --m_ply;
  SwitchSide();
}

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
    if (ownMove && m_moves[i].keyBefore == m_hash.key && --times == 0) return kind;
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
  const int score = m_sums[m_side] - m_sums[Opponent(m_side)] + kTempo;
  // The hash table must be able to tell a draw by its score.
  return score == DrawScore() ? score - 1 : score;
}

}  // namespace xiangqi
