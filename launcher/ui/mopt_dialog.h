#pragma once

#include <QDialog>

#include "skinkit/dialog_skin.h"

namespace launcher {

struct GameButton;

inline constexpr auto kTitle = "岚川益智游戏";

// The suite's front door: a button for each game. It closes once it has started one.
class CMoptDlg : public QDialog {
 public:
  CMoptDlg();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void AddControls();
  void OnInitDialog();
  void LaunchGame(const GameButton& game);

  QPixmap m_landscape;
  skinkit::DialogSkin m_skin;
};

}  // namespace launcher
