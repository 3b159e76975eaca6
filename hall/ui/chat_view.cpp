#include "hall/ui/chat_view.h"

#include <QRegularExpression>
#include <array>

namespace hall {
namespace {

constexpr int kMostLines = 5000;

// By ChatColour.
constexpr std::array kColours{Qt::black, Qt::red, Qt::green, Qt::yellow, Qt::blue, Qt::magenta, Qt::cyan, Qt::white};

// The brightest of them would vanish on the light page, so they keep only their hue.
QColor Legible(const QColor& colour) { return colour.green() == 255 ? colour.darker(190) : colour; }

}  // namespace

ChatView::ChatView(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName("chatView");
  setReadOnly(true);
  setMaximumBlockCount(kMostLines);
  m_scrollTimer.setSingleShot(true);
  m_scrollTimer.callOnTimeout(this, [this] { moveCursor(QTextCursor::End); });
}

void ChatView::AddChatLine(ChatColour colour, const QString& text) {
  static const QRegularExpression kTag("<[^>]*>");
  QTextCharFormat format;
  format.setForeground(Legible(kColours.at(static_cast<std::size_t>(colour))));
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  end.insertText(QString(text).remove(kTag), format);
  m_scrollTimer.start();
}

}  // namespace hall
