#include "gomoku/ui/last_move_blinker.h"

#include <utility>

namespace gomoku {
namespace {

using namespace std::chrono_literals;

constexpr auto kDarkTime = 600ms;
constexpr auto kLitTime = 100ms;

}  // namespace

LastMoveBlinker::LastMoveBlinker(const WZ& game, std::function<void(Cell)> changed)
    : m_game(game), m_changed(std::move(changed)) {
  m_timer.setSingleShot(true);
  m_timer.callOnTimeout([this] { OnTick(); });
}

void LastMoveBlinker::Start() {
  if (m_game.moveCount == 0) return;
  m_cell = m_game.LastStone();
  m_number = m_game.moveCount;
  m_lit = false;
  m_timer.start(kDarkTime);
}

std::optional<Cell> LastMoveBlinker::Lit() const {
  return m_lit && IsStillDue() ? std::optional(m_cell) : std::nullopt;
}

bool LastMoveBlinker::IsStillDue() const {
  return m_game.phase == Phase::HumanToMove && m_game.moveCount == m_number && m_game.moveNumbers[m_cell] == m_number;
}

void LastMoveBlinker::OnTick() {
  m_lit = !m_lit && IsStillDue();
  m_changed(m_cell);
  if (IsStillDue()) m_timer.start(m_lit ? kLitTime : kDarkTime);
}

}  // namespace gomoku
