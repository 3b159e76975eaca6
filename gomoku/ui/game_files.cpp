#include "gomoku/ui/game_files.h"

#include <QFileDialog>

#include "gomoku/rules/saved_game.h"
#include "gomoku/ui/messages.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace gomoku {
namespace {

std::optional<QString> AskForFile(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, title);
  dialog.setNameFilters({"五子棋文件(*.hix)", "所有文件(*.*)"});
  dialog.setDefaultSuffix("hix");
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFiles().value(0);
}

QString BookFilePath(int opening) { return QString("kj%1.dbf").arg(opening); }

}  // namespace

void SaveGame(QWidget* parent, const WZ& game) {
  const std::optional<QString> path = AskForFile(parent, "游戏存档", QFileDialog::AcceptSave);
  if (path && !platform::RewriteFile(*path, EncodeSavedGame(game))) ReportSaveFailure(parent);
}

std::optional<WZ> LoadGame(QWidget* parent) {
  const std::optional<QString> path = AskForFile(parent, "读存档游戏", QFileDialog::AcceptOpen);
  if (!path) return std::nullopt;
  const std::optional<QByteArray> file = platform::ReadFile(*path);
  std::optional<WZ> game = file ? DecodeSavedGame(platform::AsBytes(*file)) : std::nullopt;
  if (!game) platform::ShowMessage(parent, file ? "文件格式错误!" : "文件名错误，无法读存档游戏!", "读存档游戏失败");
  return game;
}

std::string ReadBook(int opening) { return platform::ReadFile(BookFilePath(opening)).value_or("").toStdString(); }

}  // namespace gomoku
