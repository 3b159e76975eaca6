#include "hall/ui/table_painter.h"

#include <QPainter>

#include "hall/net/lobby_message.h"
#include "platform/fonts.h"
#include "platform/sprite.h"

namespace hall {
namespace {

constexpr int kFontSize = 12;
constexpr QRect kCaption{30, 140, 100, 30};
constexpr QRect kOwnTableFrame{-20, -20, 200, 180};

QString FigureName(const UserRecord& user, const Chair& chair) {
  return QString(user.IsMale() ? "man_" : "woman_") + (user.IsInGame() ? "playing_" : "resting_") + chair.spriteSuffix;
}

QString CaptionOf(int table, int watchers) {
  const QString number = QString("%1").arg(table + 1, 2);
  return watchers == 0 ? number : number + QString("(%1人)").arg(watchers);
}

// A name lies across its figure, where it needs a dark ground.
void DrawName(QPainter& painter, const QRect& area, const QString& name) {
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  if (name.isEmpty()) return;
  painter.fillRect((painter.boundingRect(area, kFlags, name) & area).adjusted(-2, 0, 2, 0), QColor(0, 0, 0, 150));
  painter.drawText(area, kFlags, name);
}

}  // namespace

void TablePainter::DrawTables(QPainter& painter, const GridMetrics& grid) {
  painter.fillRect(painter.window(), Qt::black);
  painter.setFont(platform::TextFont(kFontSize));
  painter.setPen(Qt::green);
  for (int table = grid.FirstTable(); table < grid.EndTable(); ++table) {
    DrawTable(painter, table, grid.CornerOf(table));
    DrawLabels(painter, table, grid.CornerOf(table));
  }

  const int ownTable = m_room.Local().place.table;
  if (m_room.IsSeated(RoomState::kLocalSlot) && grid.Shows(ownTable)) {
    painter.setPen(QPen(Qt::yellow, 1, Qt::DotLine));
    painter.drawRect(kOwnTableFrame.translated(grid.CornerOf(ownTable)));
  }
}

void TablePainter::DrawTable(QPainter& painter, int table, QPoint corner) {
  const int seats = m_room.Record().seatsPerTable;
  painter.drawPixmap(corner, Sprite(QString("table_%1").arg(seats)));
  for (const Chair& chair : ChairsOf(seats)) {
    const int slot = m_room.SlotAt({table, chair.seat});
    if (slot != kNone)
      painter.drawPixmap(corner + chair.figure.topLeft(), Sprite(FigureName(m_room.User(slot), chair)));
  }
}

void TablePainter::DrawLabels(QPainter& painter, int table, QPoint corner) {
  for (const Chair& chair : ChairsOf(m_room.Record().seatsPerTable)) {
    const int slot = m_room.SlotAt({table, chair.seat});
    if (slot == kNone) continue;
    const UserRecord& user = m_room.User(slot);
    DrawName(painter, chair.name.translated(corner), Utf8ToAnsi(user.chineseName));
    if (user.state == UserState::Ready) painter.drawPixmap(corner + chair.MarkPosition(), Sprite("ready"));
  }
  painter.drawText(kCaption.translated(corner), Qt::AlignHCenter, CaptionOf(table, m_room.Table(table).watchers));
}

const QPixmap& TablePainter::Sprite(const QString& name) {
  QPixmap& sprite = m_sprites[name];
  if (sprite.isNull()) sprite = platform::LoadSprite("hall/" + name);
  return sprite;
}

}  // namespace hall
