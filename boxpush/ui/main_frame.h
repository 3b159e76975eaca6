#pragma once

#include <QMainWindow>
#include <functional>

#include "boxpush/rules/box_board.h"
#include "boxpush/rules/level_clock.h"
#include "common/ui/background_music.h"
#include "platform/slot_file.h"

class QLabel;

namespace boxpush {

class CChildView;

// The box-pushing window: menu, tool bar, status bar and music around the view. It opens on the board's level and fits
// itself to each one.
class CMainFrame : public QMainWindow {
 public:
  explicit CMainFrame(CBoxBoard& board);

 private:
  QAction* AddCommand(const QString& text, const QString& prompt, const QString& icon, std::function<void()> handler);
  void AddCommands();
  QLabel* AddPane(const QString& name, int width);
  void OnLevelStarted();
  void OnClockTick();
  void OnSound();
  void OnAbout();
  void ShowProgress();

  const CBoxBoard& m_board;
  CChildView* m_view;
  QAction* m_undo = nullptr;
  QLabel* m_stepPane;
  QLabel* m_clockPane;
  LevelClock m_clock;
  platform::SlotFile m_settings{"Tarkel.cfg"};
  common::BackgroundMusic m_music{QString("Tarkel.mid")};
};

}  // namespace boxpush
