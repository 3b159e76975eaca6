#pragma once

#include <array>

#include "xiangqi/rules/board.h"

namespace xiangqi {

// What a piece is worth where it stands: material and placement in one number.
class PieceSquareTables {
 public:
  static int Value(Piece piece, Square square) {
    return kRedValues[TypeOf(piece)][SideOf(piece) == kRed ? square : Mirror(square)];
  }

 private:
  static const std::array<std::array<int, kSquareCount>, kPieceTypeCount> kRedValues;
};

}  // namespace xiangqi
