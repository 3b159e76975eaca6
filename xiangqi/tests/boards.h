#pragma once

#include <cctype>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "xiangqi/rules/xq_position.h"

// Positions and moves in writing. Columns are a to i from red's left, rows 0 to 9 from red's back row.
namespace xiangqi {

inline Square ParseSquare(std::string_view text) { return SquareAt({text[0] - 'a', '9' - text[1]}); }

// Such as "h2e2 h9g7".
inline std::vector<Move> ParseMoves(const std::string& text) {
  std::vector<Move> moves;
  std::istringstream words(text);
  for (std::string word; words >> word;) moves.emplace_back(ParseSquare(word), ParseSquare(word.substr(2)));
  return moves;
}

inline Move ParseMove(const std::string& text) { return ParseMoves(text).at(0); }

// Such as "Kd0 Ra1 ke9": king, advisor, bishop, knight (N), rook, cannon or pawn, with capitals for red.
inline Board ParseBoard(const std::string& text) {
  Board board{};
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const auto type =
        static_cast<PieceType>(std::string_view("kabnrcp").find(static_cast<char>(std::tolower(word[0]))));
    board[ParseSquare(word.substr(1))] = MakePiece(std::isupper(word[0]) ? kRed : kBlack, type);
  }
  return board;
}

// An empty `board` stands for the opening. The board and the moves must be legal.
inline XqPosition MakePosition(const std::string& board, const std::string& moves = "") {
  XqPosition position;
  if (board.empty()) {
    position.ResetToOpening();
  } else if (!position.SetUpFromBoard(ParseBoard(board))) {
    throw std::invalid_argument("refused: " + board);
  }
  for (const Move move : ParseMoves(moves)) {
    if (!position.IsPseudoLegal(move) || !position.PlayMove(move)) throw std::invalid_argument("illegal: " + moves);
  }
  return position;
}

inline void PrintTo(Move move, std::ostream* out) {
  for (const Cell cell : {CellOf(move.Source()), CellOf(move.Destination())}) {
    *out << static_cast<char>('a' + cell.column) << 9 - cell.row;
  }
}

inline std::vector<Move> LegalMoves(XqPosition& position) {
  MoveList moves;
  position.ListMoves(moves);
  std::vector<Move> legal;
  for (const KeyedMove& listed : moves) {
    if (!position.PlayMove(listed.move)) continue;
    position.TakeBackMove();
    legal.push_back(listed.move);
  }
  return legal;
}

// How many sequences of `depth` legal moves there are.
inline std::int64_t CountSequences(XqPosition& position, int depth) {
  MoveList moves;
  position.ListMoves(moves);
  std::int64_t count = 0;
  for (const KeyedMove& listed : moves) {
    if (!position.PlayMove(listed.move)) continue;
    count += depth == 1 ? 1 : CountSequences(position, depth - 1);
    position.TakeBackMove();
  }
  return count;
}

}  // namespace xiangqi
