#include "launcher/ui/group_card.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <array>

#include "launcher/ui/game_button_table.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/sprite.h"

namespace launcher {
namespace {

constexpr int kTabWidth = 36;
constexpr int kTitleFontSize = 21;
constexpr int kTitlePitch = 25;
constexpr QMargins kPadding{kTabWidth + 20, 12, 18, 12};
constexpr int kGameGap = 24;
constexpr int kIconGap = 5;
constexpr QSize kButtonSize{90, 28};
constexpr qreal kAbsentOpacity = 0.5;

// The ends of the slip's picture, which keep their size.
constexpr int kSlipLeftEnd = 40;
constexpr int kSlipRightEnd = 12;

QPixmap Pale(QPixmap icon) {
  QPainter painter(&icon);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.fillRect(icon.rect(), QColor::fromRgbF(0, 0, 0, kAbsentOpacity));
  painter.end();
  return icon;
}

}  // namespace

GroupCard::GroupCard(const QString& title) : m_slip(platform::LoadSprite("launcher/card")) {
  setAccessibleName(title);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(kPadding);
  row->setSpacing(kGameGap);
}

QPushButton* GroupCard::AddGame(const GameButton& game) {
  const bool isInstalled = !game.commandLine.isEmpty();
  auto* icon = new QLabel;
  const QPixmap picture = platform::LoadSprite(game.icon);
  icon->setPixmap(isInstalled ? picture : Pale(picture));

  auto* button = new QPushButton(game.caption);
  button->setFixedSize(kButtonSize);
  button->setEnabled(isInstalled);
  if (!isInstalled) button->setToolTip("尚未安装");

  auto* column = new QVBoxLayout;
  column->setSpacing(kIconGap);
  column->addWidget(icon, 0, Qt::AlignHCenter);
  column->addWidget(button);
  static_cast<QBoxLayout*>(layout())->addLayout(column);
  return button;
}

void GroupCard::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintSlip(painter);
  PaintTitle(painter);
}

// From a picture, because Qt shares the filling of a large smooth shape among threads, which is slow on a busy machine.
void GroupCard::PaintSlip(QPainter& painter) const {
  const qreal density = m_slip.devicePixelRatio();
  const auto cuts = [](qreal length) { return std::array<qreal, 4>{0, kSlipLeftEnd, length - kSlipRightEnd, length}; };
  const std::array source = cuts(m_slip.width() / density);
  const std::array target = cuts(width());
  for (std::size_t i = 0; i + 1 < source.size(); ++i) {
    painter.drawPixmap(QRectF(target[i], 0, target[i + 1] - target[i], height()), m_slip,
                       QRectF(source[i] * density, 0, (source[i + 1] - source[i]) * density, m_slip.height()));
  }
}

void GroupCard::PaintTitle(QPainter& painter) const {
  painter.setFont(platform::BrushFont(kTitleFontSize, QFont::Bold));
  painter.setPen(platform::kLightPaper);
  const QString title = accessibleName();
  QRect place(0, (height() - static_cast<int>(title.size()) * kTitlePitch) / 2, kTabWidth, kTitlePitch);
  for (const QChar character : title) {
    painter.drawText(place, Qt::AlignCenter, character);
    place.translate(0, kTitlePitch);
  }
}

}  // namespace launcher
