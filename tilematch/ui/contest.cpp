#include "tilematch/ui/contest.h"

#include <QRegularExpression>
#include <QWidget>
#include <algorithm>

#include "platform/gbk.h"
#include "platform/installation.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "tilematch/ui/credentials_dialog.h"
#include "tilematch/ui/web_query.h"

namespace tilematch {
namespace {

using Kind = ContestAnswer::Kind;

QString LocatorBaseUrl() { return "http://" + platform::InstallationSetting("CONTEST_HOST") + "/kqloc"; }

// The room file tells the hall which programs to run, so the network may only choose among the hall's own files.
bool StaysInsideFolder(const QString& name) {
  // An absolute path, a command-line option, a drive or a URL, a control character, or a step up.
  static const QRegularExpression kEscape(R"(^[-/\\]|[:\x00-\x1F]|(^|[/\\])\.\.($|[/\\]))");
  return !name.isEmpty() && !name.contains(kEscape);
}

std::string AskLocator(QWidget* window) {
  window->setCursor(Qt::WaitCursor);
  const auto answer = WebQuery(LocatorBaseUrl() + "/tmsip.asp?id=tms&ver=309",
                               [window](const QString& host) { return AskCredentials(window, host); });
  window->unsetCursor();
  return answer.value_or("");
}

}  // namespace

ContestAnswer ParseContestAnswer(std::string_view answer) {
  answer = answer.substr(0, answer.find('\0'));
  answer.remove_prefix(std::min(answer.find_first_not_of("\r\n "), answer.size()));
  // As text, because the second byte of a Chinese character can look like '^' or '\'.
  const QString rest = platform::FromGbk(answer).mid(1);

  switch (answer.empty() ? '\0' : answer.front()) {
    case '1':
      return {Kind::Error, "版本不对！请下载最新版本。"};
    case '2':
    case '3':
      return {Kind::Error, "用户名或密码不对！"};
    case '4':
      return {Kind::Error, "没有找到网友。"};
    case '8':
      return {Kind::Notice, rest.section('^', 0, 0)};
    case '9':
      if (const QString name = rest.section('\n', 0, 0).trimmed(); StaysInsideFolder(name)) {
        return {Kind::RoomFile, name};
      }
      [[fallthrough]];
    default:
      return {Kind::Error, "网络连接错误!"};
  }
}

bool EnterContest(QWidget* window) {
  const ContestAnswer answer = ParseContestAnswer(AskLocator(window));
  if (answer.kind != Kind::RoomFile) {
    platform::ShowMessage(window, answer.text, answer.kind == Kind::Notice ? "提示" : "错误");
    return false;
  }
  if (platform::StartProgram(platform::ProgramFile("..\\kqcli"), "kqhall", {answer.text})) return true;
  platform::ShowMessage(window, "无法启动游戏大厅!", "错误");
  return false;
}

}  // namespace tilematch
