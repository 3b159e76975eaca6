#pragma once

#include <QWidget>

class QPushButton;

namespace launcher {

struct GameButton;

// A group of games as a slip of paper: its title runs down the left end, and each game is an icon over a button.
class GroupCard : public QWidget {
 public:
  explicit GroupCard(const QString& title);

  // The button is disabled, and its icon pale, if the game is not installed.
  QPushButton* AddGame(const GameButton& game);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintSlip(QPainter& painter) const;
  void PaintTitle(QPainter& painter) const;

  QPixmap m_slip;
};

}  // namespace launcher
