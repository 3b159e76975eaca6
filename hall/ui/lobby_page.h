#pragma once

#include <QWidget>
#include <functional>

#include "hall/files/hall_config.h"
#include "hall/ui/room_tree.h"

class QPushButton;

namespace hall {

// What the hall shows outside a room: the room tree, and beside it the home page or, without kqcli.cfg, a picture.
class LobbyPage : public QWidget {
 public:
  struct Actions {
    RoomTree::RoomChosen enterRoom;
    std::function<void()> refresh;
    std::function<void()> exit;
  };

  LobbyPage(const HallConfig& config, const Actions& actions);

  RoomTree& Tree() { return *m_tree; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* m_caption;
  RoomTree* m_tree;
  QPushButton* m_refresh;
  QWidget* m_homeLink;
  QPushButton* m_exit;
  QWidget* m_browser = nullptr;
  QPixmap m_hallPicture;
};

}  // namespace hall
