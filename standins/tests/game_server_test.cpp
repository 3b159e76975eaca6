#include "standins/server/game_server.h"

#include <QTcpSocket>

#include "hall/net/client_messages.h"
#include "hall/net/trailed_message.h"
#include "platform/gbk.h"
#include "tests/support/window_test.h"

namespace standins {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kVerify = 'C';
constexpr char kAccountsFile[] = "accounts.json";

class Client {
 public:
  explicit Client(const GameServer& server) { m_socket.connectToHost(server.serverAddress(), server.serverPort()); }

  hall::LobbyMessage Ask(const std::string& text) {
    m_socket.write(text.c_str(), std::ssize(text) + 1);
    return Next();
  }

  int LogIn(const QString& name, const QString& password = {}, char verify = kVerify) {
    return Ask(hall::LoginMessage({verify, "localhost", {name, password}}, "127.0.0.1")).command;
  }

  // '|' stands for the separator.
  int ChangeProfile(QString fields) {
    return Ask(hall::TrailedMessage('\x17' + platform::ToGbk(fields.replace('|', '\1')))).command;
  }

  hall::LobbyMessage Next() {
    std::optional<hall::LobbyMessage> message;
    EXPECT_TRUE(support::WaitUntil([&] {
      m_stream.Append(m_socket.readAll().toStdString());
      return message || (message = m_stream.Take());
    }));
    return message.value_or(hall::LobbyMessage());
  }

 private:
  QTcpSocket m_socket;
  hall::MessageStream m_stream;
};

class GameServerTest : public testing::Test {
 protected:
  GameServerTest() { Restart(); }

  void Restart() {
    ASSERT_TRUE(m_server.emplace(hall::RoomFile(1), kAccountsFile, kVerify).listen(QHostAddress::LocalHost));
  }
  Client Connect() { return Client(*m_server); }

  support::ScratchFolder m_folder;
  std::optional<GameServer> m_server;
};

TEST_F(GameServerTest, AGuestHoldsHisNameUntilHeHangsUp) {
  Client other = Connect();
  {
    Client guest = Connect();
    EXPECT_EQ(guest.LogIn("过客", {}, 'X'), 34);
    EXPECT_EQ(guest.LogIn("过客", {}, 0), 34);
    EXPECT_EQ(guest.LogIn(""), 24);
    EXPECT_EQ(guest.LogIn("过客"), 23);
    EXPECT_EQ(other.LogIn("过客"), 32);
    EXPECT_EQ(other.LogIn("过客", "secret"), 32);
  }
  EXPECT_TRUE(support::WaitUntil([&] { return other.LogIn("过客") == 23; }));
  EXPECT_FALSE(QFile::exists(kAccountsFile));
}

TEST_F(GameServerTest, TheFirstLoginMakesAnAccountThatOnlyItsPasswordOpens) {
  EXPECT_EQ(Connect().LogIn("阿岚", "secret"), 23);
  EXPECT_THAT(support::FileBytes(kAccountsFile).toStdString(), Not(HasSubstr("secret")));
  EXPECT_FALSE(QFile::permissions(kAccountsFile) & (QFile::ReadGroup | QFile::ReadOther));

  Restart();
  Client first = Connect();
  EXPECT_EQ(first.LogIn("阿岚"), 25);
  EXPECT_EQ(first.LogIn("阿岚", "Secret"), 25);
  EXPECT_EQ(first.LogIn("阿岚", "secret"), 23);
  EXPECT_EQ(Connect().LogIn("阿岚", "secret"), 23);
  EXPECT_EQ(first.Next().command, 83);
}

TEST_F(GameServerTest, AProfileChangeNeedsThePasswordAndKeepsWhatIsLeftEmpty) {
  ASSERT_EQ(Connect().LogIn("阿岚", "old"), 23);
  Client client = Connect();
  EXPECT_EQ(client.ChangeProfile("阿岚|wrong|new||1||"), '7');
  EXPECT_EQ(client.ChangeProfile("nobody||new||1||"), '7');
  EXPECT_EQ(client.ChangeProfile("阿岚|old|too long for the hall||1||"), '9');
  EXPECT_EQ(client.ChangeProfile("阿岚|old|"), '9');
  EXPECT_EQ(client.ChangeProfile("阿岚|old||小岚|2||"), '5');
  EXPECT_EQ(client.ChangeProfile("阿岚|old|new||2||"), '5');

  EXPECT_EQ(client.LogIn("阿岚", "old"), 25);
  EXPECT_EQ(client.LogIn("阿岚", "new"), 23);
  EXPECT_THAT(client.Ask(hall::EnterRoomMessage(0)).payload, HasSubstr("阿岚\1\2,小岚\1 ,"));
}

TEST_F(GameServerTest, ADamagedAccountsFileIsLeftAlone) {
  support::PutFile(kAccountsFile, "{\"ann\": {\"ha");
  Restart();
  Client client = Connect();
  EXPECT_EQ(client.LogIn("ann", "secret"), 24);
  EXPECT_EQ(client.LogIn("bob"), 23);
  EXPECT_EQ(support::FileBytes(kAccountsFile), "{\"ann\": {\"ha");
}

}  // namespace
}  // namespace standins
