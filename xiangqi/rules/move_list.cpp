#include "xiangqi/rules/move_list.h"

namespace xiangqi {

void SortMovesByKey(std::span<KeyedMove> moves) {
  std::size_t gap = 1;
  while (3 * gap + 1 < moves.size()) gap = 3 * gap + 1;

  for (; gap > 0; gap /= 3) {
    for (std::size_t next = gap; next < moves.size(); ++next) {
      const KeyedMove inserted = moves[next];
      std::size_t place = next;
      for (; place >= gap && moves[place - gap].key < inserted.key; place -= gap) moves[place] = moves[place - gap];
      moves[place] = inserted;
    }
  }
}

}  // namespace xiangqi
