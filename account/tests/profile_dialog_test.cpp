#include "account/ui/profile_dialog.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <span>

#include "tests/support/window_test.h"

namespace account {
namespace {

using support::WaitUntil;
using namespace std::chrono_literals;
using namespace std::string_literals;

TEST(ReplyReader, SkipsAGreetingHoweverItIsSplit) {
  const std::pair<std::vector<std::string>, char> cases[] = {
      {{"5"}, '5'},
      {{"7 and more\0"s}, '7'},
      {{"hello\0"s + "6\0"s}, '6'},
      {{"<policy/>\0"s, "8\0"s}, '8'},
      {{"<pol", "icy/>\0"s, "5\0"s}, '5'},
      {{"<pol", "icy/>\0<b>\0"s + "5\0"s}, '5'},
  };
  for (const auto& [pieces, code] : cases) {
    ReplyReader reader;
    for (const std::string& piece : std::span(pieces).first(pieces.size() - 1)) EXPECT_FALSE(reader.Read(piece));
    EXPECT_EQ(reader.Read(pieces.back()), ProfileReplyCode{code}) << pieces.front();
  }
}

class ProfileDialogTest : public testing::Test {
 protected:
  ProfileDialogTest() {
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    support::PutFile("kqcli.cfg", "Hall\r\n\r\n\r\n\r\n" + QByteArray::number(m_server.serverPort()));
    support::PutFile("kqcli.ini", "127.0.0.1 \r\r\n");
    support::Show(m_dialog.emplace(hall::HallConfig::Load()));
    Fill({{"userName", "a"}, {"oldPassword", "b"}});
  }

  QLineEdit& Field(const char* name) { return *m_dialog->findChild<QLineEdit*>(name); }

  void Fill(std::initializer_list<std::pair<const char*, QString>> texts) {
    for (const auto& [name, text] : texts) {
      Field(name).clear();
      Field(name).insert(text);
    }
  }

  // The server's end of the connection, with the whole request waiting in it.
  QTcpSocket& Submit() {
    support::ClickButton(*m_dialog, "提交");
    if (!WaitUntil([&] { return m_server.hasPendingConnections(); })) throw std::runtime_error("no connection");
    QTcpSocket* peer = m_server.nextPendingConnection();
    EXPECT_TRUE(WaitUntil([&] { return peer->peek(1000).endsWith('\0'); }));
    return *peer;
  }

  bool Shows(const QString& status) {
    return WaitUntil([&] { return Field("status").text() == status; });
  }

  support::ScratchFolder m_folder;
  support::DialogScript m_script;
  QTcpServer m_server;
  std::optional<CProfileDlg> m_dialog;
};

TEST_F(ProfileDialogTest, SendsEveryFieldInGbkAndEndsOnSuccess) {
  EXPECT_EQ(m_dialog->windowTitle(), "Hall修改资料");
  Fill({{"userName", "岚"}, {"newPassword", "c"}, {"repeatedPassword", "c"}, {"nickname", "川"}, {"email", "e"}});
  m_dialog->findChildren<QRadioButton*>().last()->click();
  QTcpSocket& peer = Submit();
  EXPECT_EQ(peer.readAll().toHex(' '), "17 e1 b0 01 62 01 63 01 b4 a8 01 32 01 65 01 10 6c 00");
  EXPECT_TRUE(Shows("正在修改..."));

  // A server that hangs up behind its answer has not failed.
  m_script.ExpectMessage("kqreg", "修改成功!");
  peer.write("5", 2);
  peer.disconnectFromHost();
  EXPECT_TRUE(WaitUntil([&] { return !m_dialog->isVisible(); }));
}

TEST_F(ProfileDialogTest, ARefusalIsShownTheConnectionClosedAndTheNextTryPossible) {
  for (const auto& [code, status] : {std::pair("6", "服务器已停止修改。"), std::pair("7", "用户名不存在或密码不对。"),
                                     std::pair("8", "主机的数据库出错。"), std::pair("?", "接收数据不对。")}) {
    QTcpSocket& peer = Submit();
    EXPECT_EQ(peer.readAll().toHex(' '), "17 61 01 62 01 01 01 31 01 01 0b 14 00");
    peer.write(code, 2);
    EXPECT_TRUE(Shows(status)) << code;
    EXPECT_TRUE(WaitUntil([&] { return peer.state() == QTcpSocket::UnconnectedState; }));
  }
  EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(ProfileDialogTest, WrongEntriesAreNotSent) {
  const std::tuple<const char*, QString, QString> cases[] = {
      {"host", "", "主机地址、编码或旧密码不能为空!"},
      {"userName", "", "主机地址、编码或旧密码不能为空!"},
      {"oldPassword", "", "主机地址、编码或旧密码不能为空!"},
      {"userName", "*a", "编码第一字符不能是“*”!"},
      {"newPassword", "c", "两次输入的密码不同!"},
  };
  for (const auto& [name, text, complaint] : cases) {
    const QString good = Field(name).text();
    Fill({{name, text}});
    m_script.ExpectMessage("错误", complaint);
    support::ClickButton(*m_dialog, "提交");
    Fill({{name, good}});
  }
  EXPECT_FALSE(m_server.hasPendingConnections());

  Fill({{"nickname", QString(20, u'川')}});
  EXPECT_EQ(Field("nickname").text(), QString(16, u'川'));
  Fill({{"nickname", "x\1y"}});
  support::ClickButton(*m_dialog, "提交");
  EXPECT_TRUE(Shows("发送数据失败。"));
}

TEST_F(ProfileDialogTest, AServerThatIsNotThereIsReported) {
  m_server.close();
  support::ClickButton(*m_dialog, "提交");
  EXPECT_TRUE(Shows("连接服务器失败。"));
}

TEST_F(ProfileDialogTest, AServerThatHangsUpEndsTheTool) {
  m_script.ExpectMessage("错误", "服务器人数已满!\n\n连接已断!");
  Submit().close();
  EXPECT_TRUE(WaitUntil([&] { return !m_dialog->isVisible(); }));
}

TEST_F(ProfileDialogTest, ALateAnswerStillCounts) {
  bool isOverdue = false;
  std::optional<ProfileReplyCode> reply;
  const CProfileSocket socket("127.0.0.1", m_server.serverPort(), {}, 1ms);
  QObject::connect(&socket, &CProfileSocket::Overdue, [&] { isOverdue = true; });
  QObject::connect(&socket, &CProfileSocket::Replied, [&](ProfileReplyCode code) { reply = code; });
  ASSERT_TRUE(WaitUntil([&] { return isOverdue && m_server.hasPendingConnections(); }));
  m_server.nextPendingConnection()->write("5", 2);
  EXPECT_TRUE(WaitUntil([&] { return reply == ProfileReplyCode::Changed; }));
}

}  // namespace
}  // namespace account
