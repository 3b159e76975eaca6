#include "gomoku/rules/opening_book.h"

#include <utility>

#include "common/rules/text_lines.h"

namespace gomoku {

std::optional<OpeningBook::Opening> OpeningBook::LoadOpening(std::string file, bool turned) {
  m_file = std::move(file);
  m_turned = turned;
  Leave();

  const auto first = ReadRecord(1);
  const auto second = ReadRecord(2);
  const auto third = ReadRecord(3);
  if (!first || !second || !third) return std::nullopt;
  if (first->cell == second->cell || first->cell == third->cell || second->cell == third->cell) return std::nullopt;
  Enter(*third);
  return Opening{first->cell, second->cell, third->cell};
}

std::optional<Cell> OpeningBook::PlayBookMove(const Board& board, common::Random& random) {
  if (m_bookReplies <= 0) return std::nullopt;
  const auto record = ReadRecord(m_bookFirst + random.Below(m_bookReplies));
  Leave();
  if (!record || !board.IsEmpty(record->cell)) return std::nullopt;
  Enter(*record);
  return record->cell;
}

void OpeningBook::FollowBook(Cell move) {
  for (int reply = 0; reply < m_bookReplies; ++reply) {
    const auto record = ReadRecord(m_bookFirst + reply);
    if (!record) break;
    if (record->cell == move) return Enter(*record);
  }
  Leave();
}

std::optional<OpeningBook::Record> OpeningBook::ReadRecord(int index) const {
  if (index < 0) return std::nullopt;
  const std::size_t start = kHeaderSize + kRecordSize * index;
  if (start + kFirstReplyField + kFieldSize > m_file.size()) return std::nullopt;

  const auto field = [&](std::size_t offset) {
    return common::LeadingNumber(std::string_view(m_file).substr(start + offset, kFieldSize));
  };
  const Cell cell = CellOf(field(kCellField));
  if (!IsOnBoard(cell)) return std::nullopt;
  return Record{m_turned ? Turned(cell) : cell, field(kRepliesField), field(kFirstReplyField)};
}

void OpeningBook::Enter(const Record& record) {
  m_bookReplies = record.replies;
  m_bookFirst = record.firstReply;
}

}  // namespace gomoku
