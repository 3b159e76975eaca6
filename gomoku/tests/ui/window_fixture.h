#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "gomoku/tests/positions.h"
#include "gomoku/ui/board_grid.h"
#include "gomoku/ui/board_view.h"
#include "gomoku/ui/game_window.h"
#include "tests/support/window_test.h"

namespace gomoku {

// The window on a copy of the shipped files, in which the computer has opened in the centre.
class WindowFixture : public testing::Test {
 protected:
  WindowFixture() { support::Show(m_window); }

  void Command(const QString& text) { support::TriggerAction(m_window, text); }
  QString Status() const { return m_window.findChild<QLabel*>("status")->text(); }

  const QAction& Action(const QString& text) const {
    const QList<QAction*> actions = m_window.findChildren<QAction*>();
    return **std::ranges::find(actions, text, &QAction::text);
  }

  void PointAt(QPoint point) {
    QMouseEvent move(QEvent::MouseMove, point, m_view.mapToGlobal(point), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&m_view, &move);
  }

  // Like a player, it lets the window come to rest first.
  void Click(Cell cell) {
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    PointAt(kViewGrid.GridPoint(cell));
    QTest::mouseClick(&m_view, Qt::LeftButton, {}, kViewGrid.GridPoint(cell));
  }

  QColor ColourAt(Cell cell, QPoint offset) {
    return m_view.grab().toImage().pixelColor(kViewGrid.GridPoint(cell) + offset);
  }

  support::ScratchFolder m_folder{DATA_FOLDER};
  support::DialogScript m_dialogs;
  GameWindow m_window{SettingsFile().Load().value(), common::Random(1)};
  BoardView& m_view = *m_window.findChild<BoardView*>();
  WZ& m_game = m_window.Game();
};

}  // namespace gomoku
