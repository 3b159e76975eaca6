#include "boxpush/ui/child_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <chrono>
#include <map>

#include "boxpush/ui/select_level_dialog.h"
#include "platform/message_box.h"

namespace boxpush {
namespace {

constexpr std::chrono::milliseconds kWalkInterval{50};

const std::map<int, Cell> kArrowSteps{{Qt::Key_Left, common::kLeft},
                                      {Qt::Key_Up, common::kUp},
                                      {Qt::Key_Right, common::kRight},
                                      {Qt::Key_Down, common::kDown}};

}  // namespace

CChildView::CChildView(CBoxBoard& board) : m_board(board) {
  setFocusPolicy(Qt::StrongFocus);
  m_walkTimer.setInterval(kWalkInterval);
  m_walkTimer.setSingleShot(true);
  connect(&m_walkTimer, &QTimer::timeout, this, [this] { AfterWalkStep(m_board.WalkPath()); });
}

void CChildView::OnRestart() { StartLevel(m_board.LevelNumber()); }

void CChildView::OnUndo() {
  if (FinishWalk() && m_board.UndoPush()) RepaintBoard();
}

void CChildView::OnSelectLevel() {
  if (FinishWalk()) ChooseLevel(m_board.LevelNumber());
}

void CChildView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  m_painter.DrawBoard(painter);
}

void CChildView::keyPressEvent(QKeyEvent* event) {
  const auto arrow = kArrowSteps.find(event->key());
  if (arrow == kArrowSteps.end()) return QWidget::keyPressEvent(event);
  if (!FinishWalk()) return;

  const StepResult result = m_board.MoveMan(arrow->second);
  RepaintBoard();
  if (result == StepResult::Solved) {
    emit SolvedByKey();
    OfferNextLevel();
  }
}

void CChildView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !FinishWalk()) return;
  AfterWalkStep(m_board.ClickCell(m_painter.CellAt(event->pos())));
}

bool CChildView::StartLevel(int number) {
  if (!m_board.LoadLevel(number)) return false;
  m_walkTimer.stop();
  updateGeometry();
  emit LevelStarted();
  RepaintBoard();
  return true;
}

// A number that has no level stands for the next one that has.
void CChildView::ChooseLevel(int proposal) {
  CSelectLevelDlg dialog(this, proposal);
  if (dialog.exec() != QDialog::Accepted) return;
  for (int number = dialog.LevelNumber(); number <= kHighestLevelNumber; ++number) {
    if (StartLevel(number)) return;
  }
  platform::ShowMessage(this, "选的关不存在!", "错误", platform::MessageIcon::Warning);
}

void CChildView::OfferNextLevel() { ChooseLevel(m_board.LevelNumber() + 1); }

void CChildView::AfterWalkStep(StepResult result) {
  RepaintBoard();
  if (m_board.IsWalking()) {
    m_walkTimer.start();
  } else if (result == StepResult::Solved) {
    OfferNextLevel();
  }
}

// What the player does during a walk is meant for the board as the walk leaves it, so the man hurries to its end. False
// if that solved the level, which makes the player's action moot.
bool CChildView::FinishWalk() {
  if (!m_board.IsWalking()) return true;
  m_walkTimer.stop();
  StepResult result = m_board.WalkPath();
  while (m_board.IsWalking()) result = m_board.WalkPath();
  AfterWalkStep(result);
  return result != StepResult::Solved;
}

void CChildView::RepaintBoard() {
  update();
  emit BoardChanged();
}

}  // namespace boxpush
