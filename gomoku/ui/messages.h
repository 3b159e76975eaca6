#pragma once

#include <QString>

#include "gomoku/rules/renju_rules.h"

class QWidget;

// The message boxes that several parts of the game show.
namespace gomoku {

// Names the foul, if there was one, and then says what follows from it.
void ReportFoul(QWidget* parent, ForbiddenKind foul, const QString& outcome);

void ReportSaveFailure(QWidget* parent, const QString& text = "文件名错误，无法存档!");

}  // namespace gomoku
