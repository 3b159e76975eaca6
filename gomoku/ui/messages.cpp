#include "gomoku/ui/messages.h"

#include "platform/message_box.h"

namespace gomoku {

void ReportFoul(QWidget* parent, ForbiddenKind foul, const QString& outcome) {
  if (foul == ForbiddenKind::None) return;
  const char* name = foul == ForbiddenKind::DoubleFour    ? "“四、四”禁手!"
                     : foul == ForbiddenKind::DoubleThree ? "“三、三”禁手!"
                                                          : "“长连”禁手!";
  platform::ShowMessage(parent, name + outcome, "结束");
}

void ReportSaveFailure(QWidget* parent, const QString& text) { platform::ShowMessage(parent, text, "游戏存档失败"); }

}  // namespace gomoku
