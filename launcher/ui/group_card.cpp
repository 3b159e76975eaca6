#include "launcher/ui/group_card.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "launcher/ui/game_button_table.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/sprite.h"

namespace launcher {
namespace {

constexpr int kTabWidth = 38;
constexpr int kTitleFontSize = 21;
constexpr int kTitlePitch = 25;
constexpr QMargins kPadding{kTabWidth + 18, 12, 18, 12};
constexpr int kGameGap = 24;
constexpr int kIconGap = 5;
constexpr QSize kButtonSize{90, 28};
constexpr qreal kCornerRadius = 9;
constexpr qreal kAbsentOpacity = 0.5;

constexpr QColor kSlip{0xFF, 0xFD, 0xF7, 0xB8};
constexpr QColor kSlipEdge{0x22, 0x6A, 0x62, 0x58};
constexpr QColor kTabTop{0x3A, 0x8A, 0x7B};
constexpr QColor kTabBottom{0x1B, 0x58, 0x56};
constexpr QColor kGold{0xE3, 0xC5, 0x85};

QPixmap Pale(QPixmap icon) {
  QPainter painter(&icon);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.fillRect(icon.rect(), QColor::fromRgbF(0, 0, 0, kAbsentOpacity));
  painter.end();
  return icon;
}

}  // namespace

GroupCard::GroupCard(const QString& title) {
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

void GroupCard::resizeEvent(QResizeEvent* /*event*/) {
  m_slip = QPixmap(size() * devicePixelRatio());
  m_slip.setDevicePixelRatio(devicePixelRatio());
  m_slip.fill(Qt::transparent);
  QPainter painter(&m_slip);
  PaintSlip(painter);
}

void GroupCard::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, m_slip);
  PaintTitle(painter);
}

void GroupCard::PaintSlip(QPainter& painter) const {
  const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(kSlipEdge);
  painter.setBrush(kSlip);
  painter.drawRoundedRect(outline, kCornerRadius, kCornerRadius);

  QLinearGradient lacquer(0, 0, kTabWidth, height());
  lacquer.setStops({{0, kTabTop}, {1, kTabBottom}});
  painter.setClipRect(0, 0, kTabWidth, height());
  painter.setBrush(lacquer);
  painter.drawRoundedRect(outline, kCornerRadius, kCornerRadius);
  painter.fillRect(kTabWidth - 2, 0, 2, height(), kGold);
}

void GroupCard::PaintTitle(QPainter& painter) const {
  painter.setFont(platform::BrushFont(kTitleFontSize, QFont::Bold));
  painter.setPen(platform::kLightPaper);
  const QString title = accessibleName();
  QRect place(0, (height() - static_cast<int>(title.size()) * kTitlePitch) / 2, kTabWidth - 2, kTitlePitch);
  for (const QChar character : title) {
    painter.drawText(place, Qt::AlignCenter, character);
    place.translate(0, kTitlePitch);
  }
}

}  // namespace launcher
