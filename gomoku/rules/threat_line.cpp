#include "gomoku/rules/threat_line.h"

#include <utility>

#include "gomoku/rules/classifiers.h"
#include "gomoku/rules/defences.h"
#include "gomoku/rules/line_table.h"

namespace gomoku {
namespace {

enum class Point { Quiet, Three, Four, Own, Blocked };

// The four cells after an empty one, the anchor.
struct Stretch {
  int threes = 0;
  int fours = 0;
  Cell threePoint;
  Cell fourPoint;

  std::pair<int, int> Cost() const { return {threes, fours}; }
};

Point PointAt(Board& board, Cell cell, Side side) {
  if (!board.IsEmpty(cell)) return board.At(cell) == side ? Point::Own : Point::Blocked;
  const PatternCode code = ClassifyCell(board, cell, side);
  if (code.Fours() > 0 && FourIsSafe(board, cell, side)) return Point::Four;
  return code.LiveThrees() > 0 && ThreeIsSafe(board, cell, side) ? Point::Three : Point::Quiet;
}

std::optional<Stretch> StretchAfter(const CellMap<Point>& points, const LineRecord& line, int anchor) {
  if (points[line[anchor + 1]] == Point::Quiet) return std::nullopt;
  Stretch stretch;
  int stones = 0;
  for (int position = anchor + 1; position <= anchor + 4; ++position) {
    const Cell cell = line[position];
    if (points[cell] == Point::Blocked || (points[cell] == Point::Own && ++stones > 1)) return std::nullopt;
    if (points[cell] == Point::Three) {
      ++stretch.threes;
      stretch.threePoint = cell;
    } else if (points[cell] == Point::Four) {
      ++stretch.fours;
      stretch.fourPoint = cell;
    }
  }
  if (stretch.threes + stretch.fours + stones < 3) return std::nullopt;
  return stretch;
}

std::optional<ThreatLine> FindBestStretch(Board& board, Side side, bool withFour) {
  CellMap<Point> points;
  for (const Cell cell : kAllCells) points[cell] = PointAt(board, cell, side);

  std::optional<Stretch> best;
  for (const LineRecord& line : kLineTable) {
    for (int anchor = 0; anchor + 4 < line.length; ++anchor) {
      const bool hasRoom = anchor + 5 < line.length ? board.IsEmpty(line[anchor + 5]) : !withFour;
      if (!hasRoom || !board.IsEmpty(line[anchor])) continue;
      const std::optional<Stretch> stretch = StretchAfter(points, line, anchor);
      if (!stretch || (withFour && stretch->fours == 0)) continue;
      if (!best || stretch->Cost() < best->Cost()) best = stretch;
    }
  }
  if (!best) return std::nullopt;
  return best->threes > 0 ? ThreatLine{Shape::LiveThree, best->threePoint} : ThreatLine{Shape::Four, best->fourPoint};
}

}  // namespace

std::optional<ThreatLine> FindThreatLine(Board& board, Side side) { return FindBestStretch(board, side, false); }

std::optional<ThreatLine> FindThreatLineWithFour(Board& board, Side side) { return FindBestStretch(board, side, true); }

}  // namespace gomoku
