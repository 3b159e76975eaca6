#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "gomoku/rules/opening_book.h"

namespace gomoku {

// A book file of these records, from record 1 on. What the game must not read is full of digits.
inline std::string BookOf(const std::vector<OpeningBook::Record>& records) {
  std::string file(227 + 43, '9');
  for (const OpeningBook::Record& record : records) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%6d999999999999%6d%6d9999999999999", IndexOf(record.cell), record.replies,
                  record.firstReply);
    file += text.data();
  }
  return file;
}

// After the opening, white has (6, 8), and then black (5, 5) or (9, 9); after (9, 9) comes (2, 2).
inline std::vector<OpeningBook::Record> SmallBook() {
  return {{{7, 7}}, {{8, 6}}, {{9, 5}, 1, 4}, {{6, 8}, 2, 5}, {{5, 5}}, {{9, 9}, 1, 7}, {{2, 2}}};
}

}  // namespace gomoku
