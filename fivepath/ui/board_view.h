#pragma once

#include <QWidget>
#include <optional>

#include "fivepath/rules/five_path_game.h"
#include "fivepath/ui/board_painter.h"

namespace fivepath {

// Shows a game, and tells when one of the player's pieces or a target of the selected piece is clicked.
class BoardView : public QWidget {
  Q_OBJECT

 public:
  BoardView(const FivePathGame& game, QWidget* parent);

  QSize sizeHint() const override { return {700, 600}; }

 signals:
  void PieceClicked(int piece);
  void TargetClicked(fivepath::Direction direction);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::optional<int> PieceAt(QPoint pointer) const;
  std::optional<Direction> TargetAt(QPoint pointer) const;

  const FivePathGame& m_game;
  BoardPainter m_painter;
};

}  // namespace fivepath
