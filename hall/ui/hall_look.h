#pragma once

#include <QColor>

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class LinkLabel;
}

// What the hall's windows have in common.
namespace hall {

inline constexpr QColor kHallBackColour{56, 104, 152};

void SetBackground(QWidget* widget, const QColor& colour);

// A line of text that stands on kHallBackColour.
QLabel* MakeCaption(const QString& text, QWidget* parent);

// A button that the Enter key does not press.
QPushButton* MakeButton(const QString& text, QWidget* parent);

platform::LinkLabel* MakeLink(const QString& text, const QString& target, QWidget* parent);

// The "主页" link, on a light plate: its blue would not show on kHallBackColour.
platform::LinkLabel* MakeHomeLink(const QString& target, QWidget* parent);

}  // namespace hall
