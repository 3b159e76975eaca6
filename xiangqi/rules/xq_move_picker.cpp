#include "xiangqi/rules/xq_move_picker.h"

#include "xiangqi/rules/xq_searcher.h"

namespace xiangqi {

void XqMovePicker::Start(const XqSearcher& searcher, Move first) {
  m_searcher = &searcher;
  m_stage = Stage::First;
  m_first = first;
  m_killers = searcher.Killers();
}

Move XqMovePicker::NextMove() {
  switch (m_stage) {
    case Stage::First:
      m_stage = Stage::FirstKiller;
      if (m_first != kNoMove) return m_first;
      [[fallthrough]];
    case Stage::FirstKiller:
      m_stage = Stage::SecondKiller;
      if (IsUsableKiller(m_killers[0])) return m_killers[0];
      [[fallthrough]];
    case Stage::SecondKiller:
      m_stage = Stage::List;
      if (IsUsableKiller(m_killers[1])) return m_killers[1];
      [[fallthrough]];
    case Stage::List:
      m_stage = Stage::Rest;
      m_searcher->ListMovesByHistory(m_moves);
      m_next = m_moves.begin();
      [[fallthrough]];
    case Stage::Rest:
      while (m_next != m_moves.end()) {
        const Move move = (m_next++)->move;
        if (move != m_first && move != m_killers[0] && move != m_killers[1]) return move;
      }
  }
  return kNoMove;
}

// A killer comes from another position at the same ply.
bool XqMovePicker::IsUsableKiller(Move killer) const {
  return killer != kNoMove && killer != m_first && m_searcher->Position().IsPseudoLegal(killer);
}

}  // namespace xiangqi
