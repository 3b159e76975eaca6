#include <unistd.h>

#include <QFile>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTcpServer>

#include "gomoku/tests/reserved_port.h"
#include "gomoku/tests/ui/window_fixture.h"

namespace gomoku {
namespace {

using namespace std::string_literals;
using support::ClickButton;
using support::WaitUntil;

constexpr auto kDialogTitle = "五子棋网络连接";

// The test is the peer, and speaks bytes.
class LanSessionTest : public WindowFixture {
 protected:
  LanSessionTest() {
    qputenv("LANCHUAN_GOMOKU_PORT", m_port.Text());
    qputenv("LANCHUAN_GOMOKU_SPARE_PORT", m_sparePort.Text());
  }

  void InDialog(const std::function<void(QDialog&)>& steps) {
    m_dialogs.Expect(kDialogTitle, [&](QDialog& dialog) {
      steps(dialog);
      if (!WaitUntil([&] { return !dialog.isVisible(); })) dialog.done(QDialog::Rejected);
    });
    Command("网上对弈(&G)...");
  }

  static void ConnectTo(QDialog& dialog, const QString& name) {
    dialog.findChildren<QRadioButton*>().last()->click();
    dialog.findChild<QLineEdit*>()->setText(name);
    ClickButton(dialog, "连接");
  }

  // The window waits, and gets black under the renju rules.
  void Host(const ReservedPort& port) {
    m_peer = new QTcpSocket(&m_server);
    InDialog([&](QDialog& dialog) {
      ClickButton(dialog, "连接");
      m_peer->connectToHost(QHostAddress::LocalHost, port.Number());
    });
    Send("\1\2\xB6\xD4\xCA\xD6\0\3 \0"s);
    ExpectBytes("\3 \0"s);
  }

  // The window connects, and gets white under the renju rules.
  void Join(const ReservedPort& port) {
    ASSERT_TRUE(m_server.listen(QHostAddress::AnyIPv4, port.Number()));
    Command("网上对弈有禁手(&J)");
    InDialog([](QDialog& dialog) { ConnectTo(dialog, "localhost"); });
    ASSERT_TRUE(WaitUntil([&] { return m_server.hasPendingConnections(); }));
    m_peer = m_server.nextPendingConnection();
    ExpectBytes("\1\2" + LanSession::LocalName().toStdString() + "\0\3 \0"s);
  }

  void Send(const std::string& bytes) {
    m_peer->write(QByteArray::fromStdString(bytes));
    m_peer->flush();
  }

  void ExpectBytes(const std::string& bytes) {
    EXPECT_TRUE(WaitUntil([&] { return m_peer->bytesAvailable() >= std::ssize(bytes); }));
    EXPECT_EQ(m_peer->readAll().toStdString(), bytes);
  }

  void AwaitDialogs() {
    EXPECT_TRUE(WaitUntil([&] { return m_dialogs.IsFinished(); }));
  }

  // 1 for each that is enabled: start, take back, load, two players, draw, resign, disconnect.
  std::string Enabled() const {
    std::string flags;
    for (const char* text :
         {"开始", "悔棋", "读存档游戏(&R)", "双人对弈(&T)", "网上求和(&P)", "网上认输(&L)", "网络断开(&D)"}) {
      flags += Action(text).isEnabled() ? '1' : '0';
    }
    return flags;
  }

  ReservedPort m_port;
  ReservedPort m_sparePort;
  QTcpServer m_server;
  QTcpSocket* m_peer = nullptr;
};

TEST_F(LanSessionTest, TheHostDrawsResignsAndLeaves) {
  EXPECT_EQ(Enabled(), "1111000");
  Host(m_port);
  EXPECT_EQ(Status(), "网上对弈 " + LanSession::LocalName() + ":对手 有禁手规则");
  EXPECT_EQ(Enabled(), "0000111");

  Click({0, 0});
  Click({0, 1});
  Command("网上求和(&P)");
  ExpectBytes("\2  \0\5\0"s);
  EXPECT_EQ(Enabled(), "0000011");
  Send("\6\0"s);
  EXPECT_TRUE(WaitUntil([&] { return Enabled() == "1000001"; }));

  Command("开始");
  m_dialogs.ExpectMessage("认输", "确实要认输吗?");
  Command("网上认输(&L)");
  Command("网络断开(&D)");
  ExpectBytes("\3 \0\4\0"s);
  EXPECT_TRUE(WaitUntil([&] { return m_peer->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_EQ(Enabled(), "1111000");
  EXPECT_TRUE(Action("人机对弈(&C)").isChecked());
}

TEST_F(LanSessionTest, TheGuestFindsTheSparePortAndLosesNothingAfterAFoul) {
  Join(m_sparePort);
  for (std::size_t move = 0; move + 1 < kBlackDoubleThree.size(); move += 2) {
    Send(EncodeLanMessage({LanMessageType::Move, Turned(kBlackDoubleThree[move])}));
    ASSERT_TRUE(WaitUntil([&] { return m_game.phase == Phase::HumanToMove; }));
    Click(kBlackDoubleThree[move + 1]);
  }
  m_dialogs.ExpectMessage("结束", "“三、三”禁手!你赢了。");
  Send("\2'");
  QTest::qWait(20);
  Send("'\0\3 \0"s);
  EXPECT_TRUE(WaitUntil([&] { return m_game.moveCount == 0; }));
  EXPECT_EQ(m_game.phase, Phase::HumanToMove);
}

TEST_F(LanSessionTest, WhatArrivesDuringAQuestionIsToldAfterItInOrder) {
  Host(m_port);
  m_dialogs.ExpectMessage("求和", "对手求和,同意吗?", 1);
  Send("\5\0"s);
  ExpectBytes("\7\0"s);
  Command("网上求和(&P)");
  ExpectBytes("\5\0"s);

  m_dialogs.Expect("继续", [this](QDialog& dialog) {
    Send("\4\0"s);
    m_peer->close();
    QTest::qWait(50);
    EXPECT_FALSE(m_game.IsOver());
    dialog.accept();
  });
  m_dialogs.ExpectMessage("本局结束", "对手认输。");
  m_dialogs.ExpectMessage("错误", "连接已断!");
  Send("\7\0"s);
  AwaitDialogs();
  EXPECT_EQ(Enabled(), "1111000");
}

TEST_F(LanSessionTest, TheDialogReportsFailuresAndCancelsInTwoSteps) {
  InDialog([this](QDialog& dialog) {
    ClickButton(dialog, "连接");
    ClickButton(dialog, "取消");
    EXPECT_TRUE(dialog.isVisible());

    // A port that is merely taken is no reason to use the spare one.
    EXPECT_TRUE(m_server.listen(QHostAddress::AnyIPv4, m_port.Number()));
    m_dialogs.Expect("创建错误", &QDialog::accept);
    ClickButton(dialog, "连接");
    m_server.close();

    for (const auto& [name, text] : {std::pair("", "请输入等待方的计算机名!"),
                                     {"no..name", "输入的计算机名不存在!"},
                                     {"127.0.0.1", "对方未创建游戏!"}}) {
      m_dialogs.ExpectMessage("错误", text);
      ConnectTo(dialog, name);
      AwaitDialogs();
    }
    ClickButton(dialog, "取消");
  });
  EXPECT_TRUE(Action("人机对弈(&C)").isChecked());
  EXPECT_FALSE(Action("网上对弈(&G)...").isChecked());
}

TEST_F(LanSessionTest, AnOrdinaryUserHostsOnTheSparePort) {
  QFile firstOpenPort("/proc/sys/net/ipv4/ip_unprivileged_port_start");
  if (!firstOpenPort.open(QIODevice::ReadOnly) || firstOpenPort.readAll().toInt() <= 87) {
    GTEST_SKIP() << "port 87 needs no privilege here";
  }
  constexpr uid_t kNobody = 65534;
  const bool wasRoot = geteuid() == 0 && seteuid(kNobody) == 0;
  const auto restore = qScopeGuard([&] { EXPECT_TRUE(!wasRoot || seteuid(0) == 0); });

  qunsetenv("LANCHUAN_GOMOKU_PORT");
  Host(m_sparePort);
  EXPECT_EQ(m_game.playMode, PlayMode::Network);
}

}  // namespace
}  // namespace gomoku
