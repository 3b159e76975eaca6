#include "hall/ui/table_painter.h"

#include <QPainter>
#include <QPixmapCache>

#include "hall/net/lobby_message.h"
#include "platform/fonts.h"
#include "platform/sprite.h"

namespace hall {
namespace {

constexpr int kFontSize = 12;
constexpr int kPlateMargin = 2;
constexpr QColor kPlateColour{0, 0, 0, 190};
constexpr QRect kCaption{30, 140, 100, 30};
constexpr QRect kOwnTableFrame{-20, -20, 200, 180};

QString FigureName(const UserRecord& user, const Chair& chair) {
  return QString(user.IsMale() ? "man_" : "woman_") + (user.IsInGame() ? "playing_" : "resting_") + chair.spriteSuffix;
}

QString CaptionOf(int table, int watchers) {
  const QString number = QString("%1").arg(table + 1, 2);
  return watchers == 0 ? number : number + QString("(%1人)").arg(watchers);
}

// A name lies across its figure, so it stands on a dark plate. Laying out the names of a full grid would take longer
// than all its pictures, which is why the plates are kept.
QPixmap NamePlate(const std::string& name, int maxWidth, const QPainter& target) {
  const qreal density = target.device()->devicePixelRatio();
  const QString text = Utf8ToAnsi(name);
  const QString key = QString("hall name %1 %2 ").arg(maxWidth).arg(density) + text;
  QPixmap plate;
  if (QPixmapCache::find(key, &plate)) return plate;

  const QFontMetrics metrics = target.fontMetrics();
  const QRect area(kPlateMargin, 0, std::min(metrics.horizontalAdvance(text), maxWidth), metrics.height());
  plate = QPixmap((area.size() + QSize(2 * kPlateMargin, 0)) * density);
  plate.setDevicePixelRatio(density);
  plate.fill(kPlateColour);
  QPainter painter(&plate);
  painter.setFont(target.font());
  painter.setPen(target.pen());
  painter.drawText(area, Qt::TextSingleLine, text);
  painter.end();
  QPixmapCache::insert(key, plate);
  return plate;
}

void DrawName(QPainter& painter, const QRect& area, const std::string& name) {
  if (name.empty()) return;
  const QPixmap plate = NamePlate(name, area.width(), painter);
  const int height = qRound(plate.deviceIndependentSize().height());
  painter.drawPixmap(area.left() - kPlateMargin, area.top() + (area.height() - height) / 2, plate);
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
    DrawName(painter, chair.name.translated(corner), user.chineseName);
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
