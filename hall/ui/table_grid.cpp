#include "hall/ui/table_grid.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QtEvents>

#include "hall/ui/hall_look.h"

namespace hall {
namespace {

constexpr int kScrollBarWidth = 20;
constexpr int kCoveredByScrollBar = 10;  // The last column's margin reaches this far under it.
constexpr QSize kStartButtonSize{40, 20};

}  // namespace

TableGrid::TableGrid(QWidget* parent, const RoomState& room, Actions actions)
    : QWidget(parent),
      m_room(room),
      m_actions(std::move(actions)),
      m_painter(room),
      m_scrollBar(new QScrollBar(Qt::Vertical, this)),
      m_start(MakeButton("开始", this)) {
  setObjectName("tableGrid");
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_scrollBar->setContextMenuPolicy(Qt::PreventContextMenu);
  m_start->resize(kStartButtonSize);
  m_start->hide();
  connect(m_scrollBar, &QScrollBar::valueChanged, this, &TableGrid::RedrawTables);
  connect(m_start, &QPushButton::clicked, this, [this] {
    m_start->hide();
    m_actions.start();
  });
}

void TableGrid::Reset() {
  m_scrollBar->setValue(0);
  FitScrollBar();
}

void TableGrid::RedrawTables() { update(); }

GridMetrics TableGrid::Metrics() const {
  const QSize area(width() - kScrollBarWidth + kCoveredByScrollBar, height());
  return {area, m_room.Record().tableCount, m_scrollBar->value()};
}

// The button follows the local user at every paint, whatever changed his state since the last one.
void TableGrid::paintEvent(QPaintEvent* /*event*/) {
  PlaceStartButton();
  QPainter painter(this);
  m_painter.DrawTables(painter, Metrics());
}

void TableGrid::resizeEvent(QResizeEvent* /*event*/) {
  m_scrollBar->setGeometry(width() - kScrollBarWidth, 0, kScrollBarWidth, height());
  FitScrollBar();
}

void TableGrid::mousePressEvent(QMouseEvent* event) {
  const std::optional<Place> place = HitTestSeat(event->pos());
  if (place && event->button() == Qt::LeftButton) m_actions.chairClick(*place);
}

// Taken as a second press, it would make the user stand up again.
void TableGrid::mouseDoubleClickEvent(QMouseEvent* /*event*/) {}

void TableGrid::contextMenuEvent(QContextMenuEvent* event) {
  if (const std::optional<Place> place = HitTestSeat(event->pos()))
    m_actions.chairRightClick(*place, event->globalPos());
}

void TableGrid::wheelEvent(QWheelEvent* event) {
  m_wheelRest += event->angleDelta().y();
  m_scrollBar->setValue(m_scrollBar->value() - m_wheelRest / QWheelEvent::DefaultDeltasPerStep);
  m_wheelRest %= QWheelEvent::DefaultDeltasPerStep;
}

std::optional<Place> TableGrid::HitTestSeat(QPoint point) const {
  return Metrics().HitTestSeat(point, m_room.Record().seatsPerTable);
}

void TableGrid::FitScrollBar() {
  m_scrollBar->setRange(0, Metrics().LastScrollPosition());
  m_scrollBar->setPageStep(Metrics().Rows());
  RedrawTables();
}

void TableGrid::PlaceStartButton() {
  const UserRecord& local = m_room.Local();
  const GridMetrics grid = Metrics();
  const bool offered =
      m_room.IsSeated(RoomState::kLocalSlot) && local.state == UserState::Idle && grid.Shows(local.place.table);
  if (offered) {
    const Chair& chair = *std::ranges::find(ChairsOf(m_room.Record().seatsPerTable), local.place.seat, &Chair::seat);
    m_start->move(grid.CornerOf(local.place.table) + chair.MarkPosition());
  }
  m_start->setVisible(offered);
}

}  // namespace hall
