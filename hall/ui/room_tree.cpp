#include "hall/ui/room_tree.h"

#include <QBitmap>
#include <QPainter>

#include "common/ui/bmp_file.h"
#include "hall/room/online_counts.h"
#include "platform/paths.h"

namespace hall {
namespace {

constexpr int kIconSide = 16;
constexpr int kRowHeight = 24;
// What an item holds: a room its number, group g 100 + g, the root 200. Only a room's number is below 100.
constexpr int kHallTreeItemData = Qt::UserRole;
constexpr int kFirstGroupData = 100;
constexpr int kRootData = 200;
constexpr auto kRootName = "游戏大厅";
constexpr QColor kBackColour{255, 255, 230};
constexpr QColor kTextColour{0, 0, 128};
constexpr QColor kLineColour{205, 205, 180};

// Places in the strip of Tree.bmp.
constexpr int kMissingProgramImage = 0;
constexpr int kRootImage = 1;
constexpr int kFirstGroupImage = 2;

// Black is transparent. The icon is null if the strip has no such image.
QIcon IconFrom(const common::CBmpFile& strip, int index) {
  if ((index + 1) * kIconSide > strip.Size().width()) return {};
  QPixmap image = strip.Bitmap().copy(index * kIconSide, 0, kIconSide, kIconSide);
  image.setMask(image.createMaskFromColor(Qt::black));
  return image;
}

QString WithCount(const QString& name, int count) { return name + QString("(%1人)").arg(count); }

bool HasNextSibling(const QModelIndex& index) { return index.siblingAtRow(index.row() + 1).isValid(); }

QTreeWidgetItem* MakeItem(const QString& text, const QIcon& icon) {
  auto* item = new QTreeWidgetItem({text});
  item->setIcon(0, icon);
  item->setSizeHint(0, {0, kRowHeight});
  return item;
}

}  // namespace

RoomTree::RoomTree(QWidget* parent, RoomChosen chosen) : QTreeWidget(parent), m_chosen(std::move(chosen)) {
  setHeaderHidden(true);
  setIconSize({kIconSide, kIconSide});
  QPalette colours = palette();
  colours.setColor(QPalette::Base, kBackColour);
  colours.setColor(QPalette::Text, kTextColour);
  setPalette(colours);
  connect(this, &QTreeWidget::itemDoubleClicked, this, &RoomTree::OnTreeDoubleClick);
}

void RoomTree::LoadRoomTree(const QString& roomFile) {
  std::optional<RoomFile> rooms = ReadRoomFile(platform::ProgramFile("./" + roomFile));
  std::optional<TreeFile> groups = rooms ? ReadTreeFile(platform::ProgramFile("tree.cfg"), *rooms) : std::nullopt;
  if (!groups) return;
  m_rooms = std::move(*rooms);
  m_groups = std::move(*groups);
  m_roomItems.resize(m_rooms.size());

  const common::CBmpFile treePicture("Skin\\Tree.bmp");
  m_rootItem = MakeItem(kRootName, IconFrom(treePicture, kRootImage));
  m_rootItem->setData(0, kHallTreeItemData, kRootData);
  addTopLevelItem(m_rootItem);
  for (const RoomGroup& group : m_groups) {
    const int index = m_rootItem->childCount();
    QTreeWidgetItem* item = MakeItem(group.name, IconFrom(treePicture, kFirstGroupImage + index));
    item->setData(0, kHallTreeItemData, kFirstGroupData + index);
    m_rootItem->addChild(item);
    for (const int room : group.rooms) AddRoom(item, room, IconFrom(treePicture, kMissingProgramImage));
  }
  expandAll();
  scrollToItem(m_rootItem->child(0), PositionAtTop);
}

void RoomTree::AddRoom(QTreeWidgetItem* group, int room, const QIcon& missingProgram) {
  const RoomRecord& record = m_rooms[room];
  const bool hasProgram = !platform::ResolveProgram(record.program).isEmpty();
  const QIcon icon = hasProgram ? IconFrom(common::CBmpFile(record.iconFile), 0) : QIcon();
  m_roomItems[room] = MakeItem(WithCount(record.name, 0), icon.isNull() ? missingProgram : icon);
  m_roomItems[room]->setData(0, kHallTreeItemData, room);
  group->addChild(m_roomItems[room]);
}

void RoomTree::UpdateOnlineCounts(std::string_view payload) {
  if (!m_rootItem) return;
  const auto counts = OnlineCounts::Parse(payload, m_rooms, m_rootItem->childCount());
  m_rootItem->setText(0, WithCount(kRootName, counts.total));
  for (int group = 0; group < m_rootItem->childCount(); ++group) {
    m_rootItem->child(group)->setText(0, WithCount(m_groups[group].name, counts.byGroup[group]));
  }
  for (std::size_t room = 0; room < m_rooms.size(); ++room) {
    if (m_roomItems[room]) m_roomItems[room]->setText(0, WithCount(m_rooms[room].name, counts.byRoom[room]));
  }
}

void RoomTree::OnTreeDoubleClick(const QTreeWidgetItem* item) {
  const int itemData = item->data(0, kHallTreeItemData).toInt();
  if (itemData < kFirstGroupData) m_chosen(itemData, m_rooms.at(itemData));
}

// The style draws the expand buttons, but no lines.
void RoomTree::drawBranches(QPainter* painter, const QRect& area, const QModelIndex& index) const {
  QPoint joint(area.right() - indentation() / 2, area.center().y());
  if (index.parent().isValid()) {
    painter->fillRect(QRect(joint, QPoint(area.right(), joint.y())), kLineColour);
    painter->fillRect(QRect(QPoint(joint.x(), area.top()), joint), kLineColour);
  }
  for (QModelIndex level = index; level.isValid(); level = level.parent(), joint.rx() -= indentation()) {
    if (HasNextSibling(level)) painter->fillRect(joint.x(), area.top(), 1, area.height(), kLineColour);
  }
  QTreeWidget::drawBranches(painter, area, index);
}

}  // namespace hall
