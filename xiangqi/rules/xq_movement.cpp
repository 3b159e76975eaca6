// How the pieces move and attack: the part of XqPosition that only reads the board.

#include <algorithm>

#include "xiangqi/rules/steps.h"
#include "xiangqi/rules/xq_position.h"

namespace xiangqi {
namespace {

// By piece type. A capture's key is the victim's value less the mover's.
constexpr std::array<int, kPieceTypeCount> kVictimValues{50, 10, 10, 30, 40, 30, 20};
constexpr std::array<int, kPieceTypeCount> kMoverValues{5, 1, 1, 1, 4, 4, 2};

// Where a cannon's shot lands after passing over `screen`. The margin is empty, so a shot into it hits nothing.
Square BehindScreen(const Board& board, Square screen, int step) {
  return InBoard(screen) ? NextObstacle(board, screen, step) : screen;
}

// Each of these calls `visit` with the squares that a piece on `source` reaches, whatever stands on them.

void VisitPalaceSteps(Square source, const std::array<int, 4>& steps, auto visit) {
  for (const int step : steps) {
    if (InPalace(source + step)) visit(source + step);
  }
}

void VisitBishopSteps(const Board& board, Square source, Side side, auto visit) {
  for (const int step : kAdvisorSteps) {
    const Square eye = source + step;
    if (InBoard(eye) && OnOwnHalf(eye, side) && board[eye] == kNoPiece) visit(eye + step);
  }
}

void VisitKnightJumps(const Board& board, Square source, auto visit) {
  for (const auto& [leg, jumps] : kKnightSteps) {
    if (board[source + leg] != kNoPiece) continue;
    for (const int jump : jumps) visit(source + jump);
  }
}

void VisitLines(const Board& board, Square source, PieceType type, auto visit) {
  for (const int step : kKingSteps) {
    Square square = source + step;
    for (; board[square] == kNoPiece && InBoard(square); square += step) visit(square);
    visit(type == kCannon ? BehindScreen(board, square, step) : square);
  }
}

void VisitPawnSteps(Square source, Side side, auto visit) {
  visit(source + Forward(side));
  if (OnOwnHalf(source, side)) return;
  visit(source - 1);
  visit(source + 1);
}

// Calls `visit` with every pseudo-legal destination of the piece on `source`.
void VisitDestinations(const Board& board, Square source, auto visit) {
  const Side side = SideOf(board[source]);
  const auto reach = [&](Square square) {
    if (InBoard(square) && !BelongsTo(board[square], side)) visit(square);
  };
  switch (const PieceType type = TypeOf(board[source])) {
    case kKing:
      return VisitPalaceSteps(source, kKingSteps, reach);
    case kAdvisor:
      return VisitPalaceSteps(source, kAdvisorSteps, reach);
    case kBishop:
      return VisitBishopSteps(board, source, side, reach);
    case kKnight:
      return VisitKnightJumps(board, source, reach);
    case kRook:
    case kCannon:
      return VisitLines(board, source, type, reach);
    case kPawn:
      return VisitPawnSteps(source, side, reach);
  }
}

bool PawnAttacks(const Board& board, Square king, Side attacker) {
  const Piece pawn = MakePiece(attacker, kPawn);
  return board[king - Forward(attacker)] == pawn || board[king - 1] == pawn || board[king + 1] == pawn;
}

bool KnightAttacks(const Board& board, Square king, Side attacker) {
  const Piece knight = MakePiece(attacker, kKnight);
  return std::ranges::any_of(kKnightAttackSteps, [&](const KnightJumps& way) {
    return (board[king + way.jumps[0]] == knight || board[king + way.jumps[1]] == knight) &&
           board[king + way.leg] == kNoPiece;
  });
}

// Kings that face each other on an open line attack like rooks.
bool LinePieceAttacks(const Board& board, Square king, Side attacker) {
  return std::ranges::any_of(kKingSteps, [&](int step) {
    const Square first = NextObstacle(board, king, step);
    return board[first] == MakePiece(attacker, kRook) || board[first] == MakePiece(attacker, kKing) ||
           board[BehindScreen(board, first, step)] == MakePiece(attacker, kCannon);
  });
}

}  // namespace

bool XqPosition::IsPseudoLegal(Move move) const {
  if (!BelongsTo(m_board[move.Source()], m_side)) return false;
  bool reached = false;
  VisitDestinations(m_board, move.Source(), [&](Square destination) { reached |= destination == move.Destination(); });
  return reached;
}

void XqPosition::ListMoves(MoveList& moves, Listing listing) const {
  moves.Clear();
  for (const Square source : kPoints) {
    if (!BelongsTo(m_board[source], m_side)) continue;
    if (listing == Listing::AllMoves) {
      VisitDestinations(m_board, source, [&](Square destination) { moves.Add({source, destination}, 0); });
    } else {
      VisitDestinations(m_board, source, [&](Square destination) {
        const Piece victim = m_board[destination];
        if (victim == kNoPiece) return;
        moves.Add({source, destination}, kVictimValues[TypeOf(victim)] - kMoverValues[TypeOf(m_board[source])]);
      });
    }
  }
}

bool XqPosition::KingAttacked() const {
  const Square king = m_kings[m_side];
  const Side attacker = Opponent(m_side);
  return king != kNoSquare && (PawnAttacks(m_board, king, attacker) || KnightAttacks(m_board, king, attacker) ||
                               LinePieceAttacks(m_board, king, attacker));
}

}  // namespace xiangqi
