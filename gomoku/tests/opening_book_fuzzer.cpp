#include <cstdlib>

#include "gomoku/rules/opening_book.h"

// No book may lead off the board or onto a stone, which also keeps it from going round in circles.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gomoku;
  Board board;
  const auto place = [&](Cell cell) {
    if (!IsOnBoard(cell) || !board.IsEmpty(cell)) std::abort();
    board.Place(cell, kComputer);
  };

  OpeningBook book;
  if (const auto opening = book.LoadOpening({data, data + size}, size % 2 == 0)) {
    for (const Cell cell : *opening) place(cell);
  }
  common::Random random(1);
  while (const auto move = book.PlayBookMove(board, random)) {
    place(*move);
    if (const auto reply = OpeningBook(book).PlayBookMove(board, random)) book.FollowBook(*reply);
  }
  return 0;
}
