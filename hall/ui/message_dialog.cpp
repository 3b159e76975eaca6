#include "hall/ui/message_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/fonts.h"

namespace hall {

CDlgMessage::CDlgMessage(QWidget* parent, const Notice& notice) : QDialog(parent), m_countdown(new QLabel) {
  setWindowTitle(notice.caption);
  setModal(true);

  auto* text = new QLabel;
  text->setObjectName("text");
  text->setTextFormat(Qt::PlainText);
  text->setText(notice.text);
  text->setFont(platform::TextFont(15));
  text->setAlignment(Qt::AlignCenter);
  text->setWordWrap(true);
  text->setMinimumWidth(280);
  m_countdown->setObjectName("countdown");
  m_countdown->setForegroundRole(QPalette::Link);
  auto* ok = new QPushButton("确定");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(24, 26, 24, 16);
  layout->setSpacing(14);
  layout->addWidget(text);
  layout->addWidget(m_countdown, 0, Qt::AlignCenter);
  layout->addWidget(ok, 0, Qt::AlignCenter);

  ShowCountdown();
  m_timer.callOnTimeout(this, &CDlgMessage::OnTimer);
  m_timer.start(std::chrono::seconds(1));
}

void CDlgMessage::OnTimer() {
  --m_secondsLeft;
  ShowCountdown();
  if (m_secondsLeft == 0) accept();
}

void CDlgMessage::ShowCountdown() { m_countdown->setText(QString("%1秒后自动关闭!").arg(m_secondsLeft)); }

}  // namespace hall
