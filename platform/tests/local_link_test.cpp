#include "platform/local_link.h"

#include <QDir>
#include <QProcess>

#include "tests/support/window_test.h"

namespace platform {
namespace {

using support::WaitUntil;
using namespace std::chrono_literals;

class LocalLinkTest : public testing::Test {
 protected:
  LocalLinkTest() { qputenv("XDG_RUNTIME_DIR", m_folder.Path().toUtf8()); }

  support::ScratchFolder m_folder;
  QByteArrayList m_heard;
  std::optional<LinkService> m_service{std::in_place, [this](const QByteArray& data) { m_heard << data; }};
  int m_disconnections = 0;
  LinkConversation m_conversation{[this] { ++m_disconnections; }};
};

TEST_F(LocalLinkTest, TransactionsArriveWholeAndInOrderAndAreAcknowledged) {
  ASSERT_TRUE(m_service->Register("../岚川/srv"));
  ASSERT_TRUE(m_conversation.Connect("../岚川/srv", "any topic"));
  const QByteArrayList sent{QByteArray("a\0b\0", 4), "", QByteArray(kMaxTransactionBytes, 'x'), "last"};
  for (const QByteArray& data : sent) EXPECT_EQ(m_conversation.Execute(data), LinkError::None);
  EXPECT_EQ(m_conversation.Execute(QByteArray(kMaxTransactionBytes + 1, 'x')), LinkError::InvalidParameter);
  EXPECT_EQ(m_conversation.Unacknowledged(), 4);
  ASSERT_TRUE(WaitUntil([&] { return m_conversation.Unacknowledged() == 0; }));
  EXPECT_EQ(m_heard, sent);
}

TEST_F(LocalLinkTest, LastWordsBeforeHangingUpArrive) {
  ASSERT_TRUE(m_service->Register("kqcli"));
  ASSERT_TRUE(m_conversation.Connect("kqcli", "system"));
  m_conversation.Execute(QByteArray("bye"));
  m_conversation.Disconnect();
  ASSERT_TRUE(WaitUntil([&] { return !m_heard.isEmpty(); }));
  EXPECT_EQ(m_heard, QByteArrayList({"bye"}));
  EXPECT_EQ(m_disconnections, 0);
}

TEST_F(LocalLinkTest, OnlyTheRightNameTopicAndUserFindTheService) {
  ASSERT_TRUE(m_service->Register("kqcli", "system"));
  EXPECT_FALSE(m_conversation.Connect("kqsrv", "system"));
  EXPECT_FALSE(m_conversation.Connect("kqcli", "other"));
  EXPECT_EQ(m_conversation.Execute(QByteArray("x")), LinkError::NoConversation);
  EXPECT_TRUE(m_conversation.Connect("kqcli", "system"));

  const QTemporaryDir otherUser;
  qputenv("XDG_RUNTIME_DIR", otherUser.path().toUtf8());
  EXPECT_FALSE(m_conversation.Connect("kqcli", "system"));
}

TEST_F(LocalLinkTest, ANameIsHeldWhileItsServiceLivesAndNotAfterACrash) {
  ASSERT_TRUE(m_service->Register("kqsrv"));
  LinkService second({});
  EXPECT_FALSE(second.Register("kqsrv"));

  const QString socket = QDir().entryList(QDir::System).value(0);
  ASSERT_TRUE(QDir().rename(socket, "kept"));
  m_service.reset();
  ASSERT_TRUE(QDir().rename("kept", socket));
  EXPECT_TRUE(second.Register("kqsrv"));
}

TEST_F(LocalLinkTest, AHandlerMayRunTheEventLoopAndDestroyItsService) {
  m_service.emplace([this](const QByteArray& data) {
    m_heard << data;
    if (data != "box") return;
    m_conversation.Execute(QByteArray("third"));
    EXPECT_TRUE(WaitUntil([&] { return m_heard.size() == 3; }));
    m_service.reset();
  });
  ASSERT_TRUE(m_service->Register("kqsrv"));
  ASSERT_TRUE(m_conversation.Connect("kqsrv", "system"));
  m_conversation.Execute(QByteArray("box"));
  m_conversation.Execute(QByteArray("second"));
  ASSERT_TRUE(WaitUntil([&] { return !m_conversation.IsConnected(); }));
  EXPECT_EQ(m_heard, QByteArrayList({"box", "second", "third"}));
  EXPECT_EQ(m_disconnections, 1);
}

TEST_F(LocalLinkTest, ASenderLearnsThatTheServiceHangsOrHasDied) {
  ASSERT_TRUE(m_service->Register("kqcli"));
  ASSERT_TRUE(m_conversation.Connect("kqcli", "system"));
  LinkError error = LinkError::None;
  for (int i = 0; i < 100000 && error == LinkError::None; ++i) error = m_conversation.Execute(QByteArray("x"));
  EXPECT_EQ(error, LinkError::Busy);

  ASSERT_TRUE(m_conversation.Connect("kqcli", "system"));
  m_service.reset();
  EXPECT_EQ(m_conversation.Execute(QByteArray("x")), LinkError::ServerDied);
}

TEST_F(LocalLinkTest, WaitingForAStartedProgramEndsWithItOrWithTheLimit) {
  QProcess program;
  program.start("sleep", {"0.1"});
  ASSERT_TRUE(program.waitForStarted());
  EXPECT_FALSE(m_conversation.ConnectToStarted(program.processId(), "kqcli", "system", 1h));
  program.waitForFinished();

  const qint64 running = QCoreApplication::applicationPid();
  EXPECT_FALSE(m_conversation.ConnectToStarted(running, "kqcli", "system", 30ms));
  ASSERT_TRUE(m_service->Register("kqcli", "system"));
  EXPECT_TRUE(m_conversation.ConnectToStarted(running, "kqcli", "system", 1h));
}

}  // namespace
}  // namespace platform
