#include "hall/ui/table_layout.h"

#include <algorithm>
#include <array>
#include <span>

#include "hall/files/room_files.h"

namespace hall {
namespace {

constexpr QSize kSmallestCell{200, 180};
constexpr int kHeadroom = 20;  // Heads and the frame of one's own table reach above the table's picture.
constexpr int kMostSeatsAtSquareTable = 4;

// A place at a table is named by the seat that it is at the fullest table of that shape.
constexpr std::array<Chair, 4> kSquareTable{{
    {2, "left", {10, 0, 60, 100}, {-10, 10, 60, 100}, 60},
    {1, "top", {45, -17, 65, 80}, {45, -7, 65, 80}, 50},
    {3, "bottom", {37, 40, 80, 100}, {57, 50, 80, 100}, 60},
    {0, "right", {95, 0, 60, 100}, {115, 10, 60, 100}, 60},
}};

constexpr std::array<Chair, 6> kRoundTable{{
    {5, "round5", {25, -7, 60, 60}, {35, -7, 65, 80}, 50},
    {0, "round0", {10, 10, 60, 80}, {-10, 10, 60, 100}, 60},
    {4, "round4", {80, 0, 50, 60}, {90, -20, 80, 100}, 60},
    {3, "round3", {105, 10, 50, 80}, {115, 10, 60, 100}, 60},
    {2, "round2", {73, 38, 60, 100}, {93, 48, 60, 100}, 60},
    {1, "round1", {22, 47, 65, 90}, {22, 57, 60, 100}, 60},
}};

// Regions overlap; the first that holds a point wins.
struct SeatRegion {
  int place;
  QRect area;
};

constexpr std::array<SeatRegion, 4> kSquareRegions{{
    {2, {-10, 0, 60, 120}},
    {0, {115, 0, 80, 120}},
    {1, {45, -17, 65, 80}},
    {3, {37, 60, 80, 100}},
}};

constexpr std::array<SeatRegion, 6> kRoundRegions{{
    {0, {-10, 10, 60, 80}},
    {1, {22, 47, 65, 90}},
    {2, {73, 38, 60, 100}},
    {3, {125, 10, 50, 80}},
    {4, {80, 0, 50, 60}},
    {5, {25, -7, 60, 60}},
}};

template <typename Row>
std::span<const Row> ForShape(int seatsPerTable, std::span<const Row> square, std::span<const Row> round) {
  return seatsPerTable <= kMostSeatsAtSquareTable ? square : round;
}

// Two players sit opposite each other; otherwise it is the last places that have no chair.
std::optional<int> SeatOfPlace(int seatsPerTable, int place) {
  if (seatsPerTable == 2) return place % 2 == 0 ? std::optional(place / 2) : std::nullopt;
  return place < seatsPerTable ? std::optional(place) : std::nullopt;
}

}  // namespace

const std::vector<Chair>& ChairsOf(int seatsPerTable) {
  static const auto kChairs = [] {
    std::array<std::vector<Chair>, kMaxSeats + 1> chairs;
    for (int seats = kMinSeats; seats <= kMaxSeats; ++seats) {
      for (const Chair& place : ForShape<Chair>(seats, kSquareTable, kRoundTable)) {
        if (const std::optional<int> seat = SeatOfPlace(seats, place.seat))
          chairs[seats].emplace_back(place).seat = *seat;
      }
    }
    return chairs;
  }();
  return kChairs.at(seatsPerTable);
}

std::optional<int> SeatAt(int seatsPerTable, QPoint point) {
  for (const SeatRegion& region : ForShape<SeatRegion>(seatsPerTable, kSquareRegions, kRoundRegions)) {
    if (region.area.contains(point)) return SeatOfPlace(seatsPerTable, region.place);
  }
  return std::nullopt;
}

GridMetrics::GridMetrics(QSize area, int tableCount, int firstRow)
    : m_tableCount(tableCount),
      m_firstRow(firstRow),
      m_columns(std::max(1, area.width() / kSmallestCell.width())),
      m_rows(std::max(1, area.height() / kSmallestCell.height())),
      m_cell(area.width() / m_columns, area.height() / m_rows),
      m_origin(area.width() % m_columns / 2 + (m_cell.width() - kTablePictureSide) / 2,
               (m_cell.height() - kSmallestCell.height()) / 2 + kHeadroom) {}

int GridMetrics::LastScrollPosition() const {
  // The last full row may come to the top, and a part-filled row below it must always come into view.
  const int allRows = (m_tableCount + m_columns - 1) / m_columns;
  return std::max({0, m_tableCount / m_columns - 1, allRows - m_rows});
}

int GridMetrics::EndTable() const { return std::min(m_tableCount, FirstTable() + m_rows * m_columns); }

QPoint GridMetrics::CornerOf(int table) const {
  return m_origin + QPoint(table % m_columns * m_cell.width(), (table / m_columns - m_firstRow) * m_cell.height());
}

std::optional<Place> GridMetrics::HitTestSeat(QPoint point, int seatsPerTable) const {
  for (int table = FirstTable(); table < EndTable(); ++table) {
    if (const std::optional<int> seat = SeatAt(seatsPerTable, point - CornerOf(table))) return Place{table, *seat};
  }
  return std::nullopt;
}

}  // namespace hall
