#include "hall/ui/user_list.h"

#include <QHeaderView>
#include <QPainter>

#include "hall/net/lobby_message.h"
#include "hall/ui/hall_look.h"
#include "platform/fonts.h"
#include "platform/palette.h"

namespace hall {
namespace {

struct ColumnLook {
  const char* title;
  int width;
  int scoreOnlyWidth;
};

constexpr std::array<ColumnLook, UserRows::kColumnCount> kColumns{{
    {"用户名", 60, 60},
    {"中文名", 60, 60},
    {"积分", 60, 85},
    {"桌", 30, 30},
    {"胜", 25, 0},
    {"负", 25, 0},
    {"和", 25, 0},
}};

constexpr int kRowHeight = 19;
constexpr int kFontSize = 12;
constexpr int kNarrowColumnFontSize = 11;  // Three digits just fit.

QString CellText(const UserRecord& user, int column) {
  switch (column) {
    case UserRows::kUserName:
      return Utf8ToAnsi(user.userName);
    case UserRows::kChineseName:
      return Utf8ToAnsi(user.chineseName);
    case UserRows::kScore:
      return QString::number(user.score);
    case UserRows::kTable:
      return user.HasPlace() ? QString::number(user.place.table + 1) : "无";
    case UserRows::kWins:
      return QString::number(user.wins);
    case UserRows::kLosses:
      return QString::number(user.losses);
    default:
      return QString::number(user.draws);
  }
}

}  // namespace

void UserRows::Add(int slot) {
  const int row = slot == RoomState::kLocalSlot || m_slots.empty() ? 0 : 1;
  beginInsertRows({}, row, row);
  m_slots.insert(m_slots.begin() + row, slot);
  endInsertRows();
}

void UserRows::Refresh() {
  if (!m_slots.empty()) emit dataChanged(index(0, kScore), index(rowCount() - 1, kDraws));
}

void UserRows::Remove(int slot) {
  const auto found = std::ranges::find(m_slots, slot);
  if (found == m_slots.end()) return;
  const int row = static_cast<int>(found - m_slots.begin());
  beginRemoveRows({}, row, row);
  m_slots.erase(found);
  endRemoveRows();
}

void UserRows::Clear() {
  beginResetModel();
  m_slots.clear();
  endResetModel();
}

int UserRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_slots.size());
}

int UserRows::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant UserRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::SizeHintRole) return QSize(0, kRowHeight);
  if (role == Qt::FontRole && index.column() >= kTable) return platform::TextFont(kNarrowColumnFontSize);
  return role == Qt::DisplayRole ? CellText(m_room.User(SlotAt(index.row())), index.column()) : QVariant();
}

QVariant UserRows::headerData(int column, Qt::Orientation orientation, int role) const {
  return role == Qt::DisplayRole && orientation == Qt::Horizontal ? QString(kColumns.at(column).title) : QVariant();
}

UserList::UserList(QWidget* parent, const RoomState& room) : QTreeView(parent), m_rows(room) {
  setObjectName("userList");
  setModel(&m_rows);
  setFont(platform::TextFont(kFontSize));
  SetBackground(this, platform::kPaper);  // Shows beside the last title and between the scroll bars.
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  header()->setMinimumSectionSize(0);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(false);
}

std::optional<int> UserList::SelectedSlot() const {
  const QModelIndexList selected = selectionModel()->selectedRows();
  return selected.isEmpty() ? std::nullopt : std::optional(m_rows.SlotAt(selected.front().row()));
}

void UserList::FitColumns(bool scoreOnly) {
  for (int column = 0; column < UserRows::kColumnCount; ++column) {
    const int width = scoreOnly ? kColumns[column].scoreOnlyWidth : kColumns[column].width;
    setColumnHidden(column, width == 0);
    setColumnWidth(column, width);
  }
}

// A tree view takes rows in constant time, unlike a table view, but has no grid lines of its own.
void UserList::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QTreeView::drawRow(painter, option, index);
  const QColor line = platform::kPaper.darker(108);
  painter->fillRect(0, option.rect.bottom(), viewport()->width(), 1, line);
  for (int column = 0; column < UserRows::kColumnCount; ++column) {
    if (isColumnHidden(column)) continue;
    const int right = columnViewportPosition(column) + columnWidth(column) - 1;
    painter->fillRect(right, option.rect.top(), 1, option.rect.height(), line);
  }
}

}  // namespace hall
