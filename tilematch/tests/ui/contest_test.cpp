#include "tilematch/ui/contest.h"

#include <QDir>
#include <QLineEdit>
#include <QTcpSocket>

#include "platform/gbk.h"
#include "platform/paths.h"
#include "tests/support/web_server.h"
#include "tests/support/window_test.h"
#include "tilematch/ui/vobtr_dialog.h"
#include "tilematch/ui/web_query.h"

namespace tilematch {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr auto kQuery = "/kqloc/tmsip.asp?id=tms&ver=309";
constexpr auto kNetworkError = "网络连接错误!";
constexpr auto kChallenge = "WWW-Authenticate: Basic realm=\"contest\"\r\n";

class ContestTest : public testing::Test {
 protected:
  ContestTest() {
    qputenv("LANCHUAN_CONTEST_HOST", QUrl(m_server.Url("")).authority().toUtf8());
    platform::SetProgramFolder(m_tree.Path("vobtr"));
    QDir().mkdir("vobtr");
    support::Show(m_dialog);
  }

  void ExpectMessage(const QString& caption, const QString& text) {
    m_dialogs.ExpectMessage(caption, text);
    support::ClickButton(m_dialog, "与互联网网友比赛谁连的快");
    EXPECT_TRUE(m_dialogs.IsFinished());
    EXPECT_TRUE(m_dialog.isVisible());
  }

  support::ScratchFolder m_tree;
  support::WebServer m_server;
  support::DialogScript m_dialogs;
  CVobtrDlg m_dialog{common::Random(1)};
};

TEST_F(ContestTest, ShowsWhatEachAnswerMeans) {
  const struct {
    QString body;
    QString caption;
    QString text;
  } cases[] = {
      {"<html\r\n><b>1</b>", "错误", "版本不对！请下载最新版本。"},
      {"2", "错误", "用户名或密码不对！"},
      {"3<unclosed", "错误", "用户名或密码不对！"},
      {"\r\n  4", "错误", "没有找到网友。"},
      {"8欢迎乛光临^more", "提示", "欢迎乛光临"},  // The second byte of 乛 is '^'.
      {"8a" + QString(500, u'长'), "提示", "a" + QString(38, u'长')},
      {QString(79, ' ') + "4", "错误", kNetworkError},
      {"5", "错误", kNetworkError},
      {"", "错误", kNetworkError},
      {"9../vobtr/score.1", "错误", kNetworkError},
      {"9room.cfg", "错误", "无法启动游戏大厅!"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.body.toStdString());
    m_server.Serve(kQuery, QByteArray::fromStdString(platform::ToGbk(test.body)));
    ExpectMessage(test.caption, test.text);
  }
  const std::string request = m_server.Requests().first().toStdString();
  EXPECT_THAT(request, testing::AllOf(HasSubstr("Accept: text/*\r\n"), HasSubstr("User-Agent: vobtr\r\n")));
}

TEST_F(ContestTest, HandsOverToTheHallInItsOwnFolder) {
  QDir().mkdir("kqcli");
  support::PutFile("kqcli/kqhall", "#!/bin/sh\nprintf '[%s]' \"$@\" >partial && mv partial arguments\n");
  QFile::setPermissions("kqcli/kqhall", QFile::ReadOwner | QFile::ExeOwner);
  m_server.Serve(kQuery, "9rooms\\my room;$x.cfg\r\nrest");
  support::TriggerAction(m_dialog, "互联网对战(&I)");
  EXPECT_FALSE(m_dialog.isVisible());
  ASSERT_TRUE(support::WaitUntil([] { return QFile::exists("kqcli/arguments"); }));
  EXPECT_EQ(support::FileBytes("kqcli/arguments"), "[rooms\\my room;$x.cfg]");
}

TEST(ContestAnswerTest, TakesOnlyNamesInsideTheHallsFolder) {
  for (const char* answer : {"9", "9\r\nroom.cfg", "9/etc/passwd", "9\\\\host\\share", "9C:room.cfg", "9..", "9 ..\\a",
                             "9a/../../b", "9a\\..\\..\\b", "9-platform", "9a\rb"}) {
    EXPECT_EQ(ParseContestAnswer(answer).text, kNetworkError) << answer;
  }
  EXPECT_EQ(ParseContestAnswer("9 tms..2-a.cfg \r\n").text, "tms..2-a.cfg");
}

TEST_F(ContestTest, FollowsOneRedirectionToAPageThatExists) {
  const auto location = [&](const QString& path) { return "Location: " + m_server.Url(path).toUtf8() + "\r\n"; };
  m_server.Serve("/there", "4");
  m_server.Serve("/gone", "4", 404);
  m_server.Serve("/again", "4", 302, location("/there"));
  const struct {
    int status;
    QByteArray headers;
    std::optional<std::string> answer;
  } cases[] = {
      {301, location("/there"), "4"},
      {303, location("/there"), "4"},
      {302, location("/gone"), {}},
      {302, location("/again"), {}},
      {302, "Location: file:///etc/passwd\r\n", {}},
      {302, "", {}},
      {307, location("/there"), "1"},
      {500, "", "1"},
  };
  for (const auto& test : cases) {
    m_server.Serve("/start", "1", test.status, test.headers);
    EXPECT_EQ(WebQuery(m_server.Url("/start"), {}), test.answer) << test.status << test.headers.toStdString();
  }
}

TEST_F(ContestTest, AsksForCredentialsOnce) {
  const auto signIn = [&](int status, const QByteArray& body) {
    m_server.Serve(kQuery, "2", 401, kChallenge);
    m_dialogs.Expect("输入网络密码", [=, this](QDialog& dialog) {
      dialog.findChildren<QLineEdit*>().first()->setText("lan");
      dialog.findChildren<QLineEdit*>().last()->setText("chuan");
      m_server.Serve(kQuery, body, status, kChallenge);
      dialog.accept();
    });
  };
  signIn(200, "4");
  ExpectMessage("错误", "没有找到网友。");
  EXPECT_THAT(m_server.Requests().last().toStdString(), HasSubstr("Authorization: Basic bGFuOmNodWFu\r\n"));

  signIn(401, "3");
  ExpectMessage("错误", "用户名或密码不对！");

  m_dialogs.Expect("输入网络密码", [](QDialog& dialog) { dialog.reject(); });
  ExpectMessage("错误", kNetworkError);
}

TEST(WebQueryTest, GivesUpOnAServerThatIsSilentOrGoneButNotOnOneThatNeverEnds) {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  const QString url = QString("http://127.0.0.1:%1/").arg(server.serverPort());
  QByteArray greeting;
  QObject::connect(&server, &QTcpServer::newConnection, [&] { server.nextPendingConnection()->write(greeting); });
  EXPECT_FALSE(WebQuery(url, {}, 200ms));

  greeting = "HTTP/1.1 200 OK\r\nContent-Length: 999999999\r\n\r\n" + QByteArray(100, '4');
  EXPECT_EQ(WebQuery(url, {}), std::string(79, '4'));

  server.close();
  EXPECT_FALSE(WebQuery(url, {}));
}

}  // namespace
}  // namespace tilematch
