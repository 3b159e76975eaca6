#include "xiangqi/ui/board_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <chrono>

#include "common/ui/bmp_file.h"
#include "platform/palette.h"
#include "platform/sprite.h"

namespace xiangqi {
namespace {

constexpr std::array kSideNames{"red", "black"};
constexpr std::array kTypeNames{"king", "advisor", "bishop", "knight", "rook", "cannon", "pawn"};

constexpr QPoint kFirstCell{7, 7};
constexpr int kCellSize = 50;
constexpr QSize kPieceSize{48, 48};
constexpr std::chrono::milliseconds kPulseInterval{500};
constexpr QColor kMarkColour{255, 0, 255};

// How far inside a piece's rectangle these lie.
constexpr int kSmallPieceInset = 8;
constexpr int kSourceMarkInset = 15;
constexpr int kDestinationMarkInset = 3;

QRect Inset(const QRect& rect, int inset) { return rect.adjusted(inset, inset, -inset, -inset); }

}  // namespace

BoardView::BoardView(const ChessGame& game, QWidget* parent)
    : QWidget(parent),
      m_game(game),
      m_background(platform::MakeBackdrop(kSize, platform::kPaper, common::CBmpFile("chess.bg").Bitmap())) {
  setFixedSize(kSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (int index = 0; index < kPieceCount; ++index) {
    m_pieces[index] = platform::LoadSprite(
        QString("xiangqi/%1_%2").arg(kSideNames[index / kPieceTypeCount], kTypeNames[index % kPieceTypeCount]));
  }
  m_pulse.callOnTimeout(this, &BoardView::OnTimer);
  m_pulse.start(kPulseInterval);
}

Square BoardView::Turned(Square square) const { return m_game.IsComputerRed() ? Mirror(square) : square; }

QRect BoardView::PieceRect(Square square) const {
  const Cell shown = CellOf(Turned(square));
  return {kFirstCell + QPoint(shown.column, shown.row) * kCellSize, kPieceSize};
}

std::optional<Cell> BoardView::PointToCell(QPoint point) const {
  point -= kFirstCell;
  const Cell shown{point.x() / kCellSize, point.y() / kCellSize};
  const bool insideCell = point.x() % kCellSize > 0 && point.y() % kCellSize > 0;
  if (!insideCell || shown.column >= kColumns || shown.row >= kRows) return std::nullopt;
  return CellOf(Turned(SquareAt(shown)));
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (const auto cell = PointToCell(event->pos())) emit Clicked(SquareAt(*cell));
}

void BoardView::StartPulse() {
  m_selectionSmall = true;
  update();
}

void BoardView::OnTimer() {
  if (!m_game.Selection()) return;
  m_selectionSmall = !m_selectionSmall;
  update(PieceRect(*m_game.Selection()));
}

void BoardView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  DrawBoard(painter);
  DrawMoveMarks(painter);
}

void BoardView::DrawBoard(QPainter& painter) const {
  platform::SmoothSpritesIfNeeded(painter);
  painter.drawPixmap(0, 0, m_background);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);  // The selected piece shrinks.
  for (const Square square : kPoints) {
    const Piece piece = m_game.Position().Squares()[square];
    if (piece == kNoPiece) continue;
    const bool small = m_selectionSmall && m_game.Selection() == square;
    painter.drawPixmap(Inset(PieceRect(square), small ? kSmallPieceInset : 0), m_pieces[PieceIndex(piece)]);
  }
  painter.restore();
}

void BoardView::DrawMoveMarks(QPainter& painter) const {
  const std::optional<Move> move = m_game.LastMove();
  if (!move) return;
  painter.setPen(QPen(kMarkColour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(Inset(PieceRect(move->Source()), kSourceMarkInset));
  painter.drawRect(Inset(PieceRect(move->Destination()), kDestinationMarkInset));
}

}  // namespace xiangqi
