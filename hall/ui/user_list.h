#pragma once

#include <QAbstractTableModel>
#include <QTreeView>
#include <deque>
#include <optional>

#include "hall/room/room_state.h"

namespace hall {

// The users of the room as rows: the local user on top, then the latest arrivals. It keeps only their order and reads
// the rest from the room when a row comes into view, so a crowded room costs no more per user than an empty one.
class UserRows : public QAbstractTableModel {
 public:
  enum Column { kUserName, kChineseName, kScore, kTable, kWins, kLosses, kDraws, kColumnCount };

  explicit UserRows(const RoomState& room) : m_room(room) {}

  void Add(int slot);
  void Refresh();
  void Remove(int slot);
  void Clear();
  int SlotAt(int row) const { return m_slots.at(row); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int column, Qt::Orientation orientation, int role) const override;

 private:
  const RoomState& m_room;
  std::deque<int> m_slots;
};

class UserList : public QTreeView {
 public:
  UserList(QWidget* parent, const RoomState& room);

  UserRows& Rows() { return m_rows; }
  std::optional<int> SelectedSlot() const;

  // A score-only room has no wins, losses and draws.
  void FitColumns(bool scoreOnly);

 protected:
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  UserRows m_rows;
};

}  // namespace hall
