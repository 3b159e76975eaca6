#include "gomoku/ui/messages.h"

#include "platform/message_box.h"

namespace gomoku {
namespace {

const char* NameOf(ForbiddenKind foul) {
  if (foul == ForbiddenKind::DoubleFour) return "“四、四”禁手!";
  return foul == ForbiddenKind::DoubleThree ? "“三、三”禁手!" : "“长连”禁手!";
}

}  // namespace

void ReportFoul(QWidget* parent, ForbiddenKind foul, const QString& outcome) {
  if (foul != ForbiddenKind::None) platform::ShowMessage(parent, NameOf(foul) + outcome, "结束");
}

void ReportSaveFailure(QWidget* parent, const QString& text) { platform::ShowMessage(parent, text, "游戏存档失败"); }

}  // namespace gomoku
