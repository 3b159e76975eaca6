#include <QCheckBox>

#include "hall/files/remembered_users.h"
#include "hall/tests/ui/hall_fixture.h"
#include "hall/ui/message_dialog.h"

namespace hall {
namespace {

using support::ClickButton;
using LoginTest = HallFixture;

TEST_F(LoginTest, EachRefusalEndsTheConnectionAndAllowsAnotherTry) {
  OpenHall();
  EXPECT_EQ(Login().windowTitle(), "连接岚川网络棋牌游戏主机");
  for (const auto& [code, status] : {std::pair('\x18', "用户不存在。"),
                                     {'\x19', "密码不对。"},
                                     {'\x20', "已有用户在使用此编号。"},
                                     {'\x21', "服务器不允许过客登录。"},
                                     {'\x23', "您的帐户已被封。"}}) {
    StartLogin();
    AwaitStatus("正在验证身份...");
    ClickButton(Login(), "登录");  // Both do nothing now.
    ClickButton(*m_hall, "刷新");
    m_server.Send(code + "\0\x17\0"s);
    AwaitStatus(status);
    m_server.ExpectHangUp();
  }
  LogIn();
  EXPECT_TRUE(support::WaitUntil([&] { return !m_hall->findChild<QDialog*>("login"); }));

  m_server.Send("\x17\0\x18\0\1\0"s);  // A second answer is ignored.
  m_server.Expect("\x20\0"s);
  auto* keepAlive = m_hall->findChild<QTimer*>({}, Qt::FindDirectChildrenOnly);
  EXPECT_EQ(std::pair(keepAlive->isActive(), keepAlive->interval()), std::pair(true, 30'000));
  keepAlive->start(1);
  m_server.Expect("\x1A\0"s);
}

TEST_F(LoginTest, RemembersUsersAndLooksTheirPasswordsUp) {
  RememberedUsers().SaveWith({"old", "older"}, true);
  OpenHall();
  EXPECT_TRUE(Find<QCheckBox>().isChecked());
  LogIn();
  EXPECT_EQ(support::FileBytes("kqcli.ini"), "127.0.0.1\r\r\n");

  OpenHall();
  auto& user = Find<QComboBox>();
  auto& password = Find<QLineEdit>("password");
  EXPECT_EQ(user.currentText() + password.text(), "岚pw");
  user.setCurrentIndex(1);
  EXPECT_EQ(password.text(), "older");
  QTest::keyClicks(&user, "x");
  EXPECT_EQ(password.text(), "");
}

TEST_F(LoginTest, SaysWhyItCannotConnect) {
  m_config.serverPort = ScriptedPeer().Port();
  OpenHall();
  SubmitLogin("一二三四五六", "");
  AwaitStatus("");
  SubmitLogin("一二三四五", "");
  AwaitStatus("连接服务器失败。");

  QFile::remove("kqcli.ini");
  OpenHall();
  m_dialogs.ExpectMessage("错误", "主机地址不能为空!");
  SubmitLogin("lan", "");
  ClickButton(Login(), "取消");
  AwaitEnd();
}

TEST_F(LoginTest, EnterLogsInOnlyFromTheLoginItself) {
  OpenHall();
  Find<QComboBox>().setEditText("lan");
  QTest::keyClick(&*m_hall, Qt::Key_Return);
  EXPECT_EQ(Find<QLabel>("status").text(), "");
  QTest::keyClick(&Login(), Qt::Key_Return);
  AwaitStatus("正在验证身份...");
}

TEST_F(LoginTest, AWrongVersionHandsOverToTheUpdaterIfThereIsOne) {
  PutArgumentWriter("DownLoad/DownLoad");
  for (const QString argument : {"0", "a b; $(c)"}) {
    m_config.updaterArgument = argument;
    OpenHall();
    StartLogin();
    m_dialogs.ExpectMessage("岚川", "现有版本已不能使用！请下载新版本。");
    m_server.Send("\x22\0"s);
    AwaitDialogs();
    AwaitStatus("版本不对。");
    EXPECT_EQ(m_hall->isVisible(), argument == "0");
  }
  EXPECT_EQ(TakeWrittenArguments(), "a b; $(c)\n");
}

TEST_F(LoginTest, AServerThatHangsUpEndsTheHall) {
  for (const bool loggedIn : {false, true}) {
    OpenHall();
    loggedIn ? LogIn() : StartLogin();
    ExpectNotice("错误", "连接中断!");
    loggedIn ? ExpectNotice("错误", "连接因故障已断!") : ExpectNotice("连接已断", "服务器人数已满!");
    m_server.HangUp();
    AwaitEnd();
  }
}

TEST(MessageDialogTest, ShowsPlainTextAndClosesOnTheTenthTick) {
  CDlgMessage box(nullptr, {"提示信息", "<b>text</b>"});
  support::Show(box);
  EXPECT_EQ(box.findChild<QLabel*>("text")->textFormat(), Qt::PlainText);
  box.findChild<QTimer*>()->start(1);
  ASSERT_TRUE(support::WaitUntil([&] { return !box.isVisible(); }));
  EXPECT_EQ(box.result(), QDialog::Accepted);
  EXPECT_EQ(box.findChild<QLabel*>("countdown")->text(), "0秒后自动关闭!");
}

}  // namespace
}  // namespace hall
