// gomoku_books FOLDER [OPENING...]: makes the opening books in gomoku/assets/books, all 24 or those with these numbers.
// A book takes about two minutes, and comes out the same every time.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <string>

#include "gomoku/rules/opening_book.h"
#include "gomoku/rules/self_play.h"
#include "tools/gomoku_books/continuations.h"

namespace gomoku {
namespace {

// After H8, and white's I9 in the first twelve openings or H9 in the others.
constexpr std::array<const char*, kOpeningCount> kThirdStones{"J10", "J9", "J8", "J7", "J6",  "I8",  "I7",  "I6",
                                                              "H7",  "H6", "G7", "G6", "H10", "I10", "J10", "I9",
                                                              "J9",  "I8", "J8", "H7", "I7",  "J7",  "H6",  "I6"};
constexpr int kLastStone = 10;

Cell CellNamed(const std::string& name) { return {name[0] - 'A', kBoardSize - std::stoi(name.substr(1))}; }

std::string NameOf(Cell cell) { return static_cast<char>('A' + cell.column) + std::to_string(kBoardSize - cell.row); }

struct Node {
  WZ game;
  int replies = 0;
  int firstReply = 0;
};

std::vector<Cell> Continuations(int opening, const WZ& game, common::Random& random) {
  switch (game.moveCount + 1) {
    case 1:
      return {CellNamed("H8")};
    case 2:
      return {CellNamed(opening <= kOpeningCount / 2 ? "I9" : "H9")};
    case 3:
      return {CellNamed(kThirdStones[opening - 1])};
    case 4:
    case 5:
      return BestContinuations(game, 3, 3, random);
    case 6:
      return BestContinuations(game, 2, 1, random);
    default:
      return game.moveCount < kLastStone ? MainContinuation(game, random) : std::vector<Cell>();
  }
}

// Breadth first, which puts the replies to each move next to each other. Node 0 is the empty board.
std::vector<Node> GrowTree(int opening) {
  common::Random random(opening);
  std::vector<Node> nodes(1);
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    for (const Cell move : Continuations(opening, nodes[index].game, random)) {
      if (nodes[index].replies++ == 0) nodes[index].firstReply = static_cast<int>(nodes.size());
      Node reply{nodes[index].game};
      reply.game.AddStone(move, SideToMove(reply.game));
      nodes.push_back(reply);
    }
  }
  return nodes;
}

std::string Field(const std::string& text) { return std::string(OpeningBook::kFieldSize - text.size(), ' ') + text; }
std::string Field(int number) { return Field(std::to_string(number)); }

std::string Padded(std::string text, std::size_t size) {
  text.resize(size - 1, ' ');
  return text + '\n';
}

// The bytes that the game skips are used to make the file readable.
std::string BookText(int opening, const std::vector<Node>& nodes) {
  const std::string columns = Padded("  cell point stone moves  from      record", OpeningBook::kRecordSize);
  std::string text = Padded("Gomoku opening book " + std::to_string(opening) + ", made by tools/gomoku_books.",
                            OpeningBook::kHeaderSize - columns.size());
  text += columns;
  for (int index = 0; const Node& node : nodes) {
    const Cell cell = index == 0 ? Cell() : node.game.LastStone();
    text += Padded(Field(IndexOf(cell)) + Field(index == 0 ? "-" : NameOf(cell)) + Field(node.game.moveCount) +
                       Field(node.replies) + Field(node.firstReply) + Field("") + Field(index),
                   OpeningBook::kRecordSize);
    ++index;
  }
  return text;
}

bool MakeBook(const std::filesystem::path& folder, int opening) {
  if (opening < 1 || opening > kOpeningCount) return false;
  const std::string text = BookText(opening, GrowTree(opening));
  std::ofstream file(folder / ("kj" + std::to_string(opening) + ".dbf"), std::ios::binary);
  return static_cast<bool>(file << text << std::flush);
}

}  // namespace
}  // namespace gomoku

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: gomoku_books FOLDER [OPENING...]\n";
    return EXIT_FAILURE;
  }
  std::vector<int> openings(argc == 2 ? gomoku::kOpeningCount : 0);
  std::iota(openings.begin(), openings.end(), 1);
  for (int i = 2; i < argc; ++i) openings.push_back(std::atoi(argv[i]));

  for (const int opening : openings) {
    if (gomoku::MakeBook(argv[1], opening)) continue;
    std::cerr << "gomoku_books: cannot make book " << opening << " in " << argv[1] << '\n';
    return EXIT_FAILURE;
  }
}
