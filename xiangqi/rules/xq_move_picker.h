#pragma once

#include <array>

#include "xiangqi/rules/move_list.h"

namespace xiangqi {

class XqSearcher;

// Hands out the pseudo-legal moves of one node, the most promising first. The moves are listed only when the first move
// and the killers have not ended the node.
class XqMovePicker {
 public:
  // `first` is offered untested, unless it is kNoMove. The position's ply must be below the searcher's limit.
  void Start(const XqSearcher& searcher, Move first);

  // kNoMove when all have been offered.
  Move NextMove();

 private:
  enum class Stage { First, FirstKiller, SecondKiller, List, Rest };

  bool IsUsableKiller(Move killer) const;

  const XqSearcher* m_searcher = nullptr;
  Stage m_stage = Stage::First;
  Move m_first = kNoMove;
  std::array<Move, 2> m_killers{kNoMove, kNoMove};
  MoveList m_moves;
  const KeyedMove* m_next = nullptr;
};

}  // namespace xiangqi
