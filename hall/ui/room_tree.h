#pragma once

#include <QTreeWidget>
#include <functional>
#include <string_view>

#include "hall/files/room_files.h"

namespace hall {

// The rooms under their groups, with the number of people in each.
class RoomTree : public QTreeWidget {
 public:
  using RoomChosen = std::function<void(int room, const RoomRecord& record)>;

  // `chosen` is called for a double click on a room.
  RoomTree(QWidget* parent, RoomChosen chosen);

  // The room file is named from the program folder. If it or tree.cfg is missing, the tree stays empty.
  void LoadRoomTree(const QString& roomFile);

  void UpdateOnlineCounts(std::string_view payload);

  // For a room that the tree shows.
  const QString& GroupNameOf(const RoomRecord& room) const { return m_groups.at(room.GroupNumber() - 1).name; }

 protected:
  void drawBranches(QPainter* painter, const QRect& area, const QModelIndex& index) const override;

 private:
  void OnTreeDoubleClick(const QTreeWidgetItem* item);
  void AddRoom(QTreeWidgetItem* group, int room, const QIcon& missingProgram);

  RoomChosen m_chosen;
  RoomFile m_rooms;
  TreeFile m_groups;
  QTreeWidgetItem* m_rootItem = nullptr;
  std::vector<QTreeWidgetItem*> m_roomItems;  // By room: its last item, or null.
};

}  // namespace hall
