// How the pieces move and attack: the part of XqPosition that only reads the board.

#include <algorithm>

#include "xiangqi/rules/steps.h"
#include "xiangqi/rules/xq_position.h"

namespace xiangqi {
namespace {

// By piece type. A capture's key is the victim's value less the mover's.
constexpr std::array<int, kPieceTypeCount> kVictimValues{50, 10, 10, 30, 40, 30, 20};
constexpr std::array<int, kPieceTypeCount> kMoverValues{5, 1, 1, 1, 4, 4, 2};

using Listing = XqPosition::Listing;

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

template <Listing listing>
void VisitLines(const Board& board, const Occupancy& occupancy, Square source, auto visit) {
  const bool cannon = TypeOf(board[source]) == kCannon;
  const auto follow = [&](const Ray& ray) {
    if constexpr (listing == Listing::AllMoves) {
      for (Square square = source + ray.step; square != ray.first; square += ray.step) visit(square);
    }
    visit(cannon ? ray.second : ray.first);
  };
  follow(occupancy.Up(source));
  follow(occupancy.Left(source));
  follow(occupancy.Right(source));
  follow(occupancy.Down(source));
}

void VisitPawnSteps(Square source, Side side, auto visit) {
  visit(source + Forward(side));
  if (OnOwnHalf(source, side)) return;
  visit(source - 1);
  visit(source + 1);
}

// Calls `visit` with the pseudo-legal destinations of the piece on `source`: all of them, or just the captures.
template <Listing listing>
void VisitDestinations(const Board& board, const Occupancy& occupancy, Square source, auto visit) {
  const Side side = SideOf(board[source]);
  const auto reach = [&](Square square) {
    const bool wanted = listing == Listing::Captures ? BelongsTo(board[square], Opponent(side))
                                                     : InBoard(square) && !BelongsTo(board[square], side);
    if (wanted) visit(square);
  };
  switch (TypeOf(board[source])) {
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
      return VisitLines<listing>(board, occupancy, source, reach);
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
inline bool LinePieceAttacks(const Board& board, const Ray& ray, Side attacker) {
  return board[ray.first] == MakePiece(attacker, kRook) || board[ray.first] == MakePiece(attacker, kKing) ||
         board[ray.second] == MakePiece(attacker, kCannon);
}

}  // namespace

bool XqPosition::IsPseudoLegal(Move move) const {
  if (!BelongsTo(m_board[move.Source()], m_side)) return false;
  bool reached = false;
  VisitDestinations<Listing::AllMoves>(m_board, m_occupancy, move.Source(),
                                       [&](Square destination) { reached |= destination == move.Destination(); });
  return reached;
}

void XqPosition::ListMoves(MoveList& moves, Listing listing) const {
  moves.Clear();
  m_occupancy.VisitPieces(m_side, [&](Square source) {
    if (listing == Listing::AllMoves) {
      VisitDestinations<Listing::AllMoves>(m_board, m_occupancy, source, [&](Square destination) {
        moves.Add({source, destination}, 0);
      });
    } else {
      VisitDestinations<Listing::Captures>(m_board, m_occupancy, source, [&](Square destination) {
        moves.Add({source, destination},
                  kVictimValues[TypeOf(m_board[destination])] - kMoverValues[TypeOf(m_board[source])]);
      });
    }
  });
}

bool XqPosition::KingAttacked() const { return KingAttackedIn(kEveryWay); }

bool XqPosition::KingAttackedIn(int ways) const {
  const Square king = m_kings[m_side];
  if (king == kNoSquare) return false;
  const Side attacker = Opponent(m_side);
  const auto attacks = [&](const Ray& ray) { return LinePieceAttacks(m_board, ray, attacker); };
  return PawnAttacks(m_board, king, attacker) || (ways & kByKnight && KnightAttacks(m_board, king, attacker)) ||
         (ways & kAlongColumn && (attacks(m_occupancy.Up(king)) || attacks(m_occupancy.Down(king)))) ||
         (ways & kAlongRow && (attacks(m_occupancy.Left(king)) || attacks(m_occupancy.Right(king))));
}

}  // namespace xiangqi
