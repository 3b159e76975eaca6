// Logins through a real SOCKS proxy, Dante, on loopback.

#include <sys/prctl.h>

#include <QProcess>
#include <csignal>

#include "hall/tests/ui/hall_fixture.h"

namespace hall {
namespace {

constexpr auto kProxyConfig = R"(
logoutput: stderr
internal: 127.0.0.1 port = %1
external: 127.0.0.1
socksmethod: %2
client pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }
socks pass { from: 127.0.0.0/8 to: 127.0.0.1/32 port = %3
             log: connect }
)";

class RealProxyTest : public HallFixture {
 protected:
  ~RealProxyTest() override {
    m_proxy.terminate();
    m_proxy.waitForFinished();
  }

  // It lets connections through to the scripted server only.
  void StartProxy(const QString& method) {
    support::PutFile("danted.conf", QString(kProxyConfig).arg(m_port).arg(method).arg(m_server.Port()).toUtf8());
    // LD_PRELOAD cannot take a path with a blank in it, which that of the build folder may have.
    ASSERT_TRUE(QFile::link(PROXY_ACCOUNT_LIBRARY, "account.so"));
    m_proxy.setEnvironment({"LD_PRELOAD=./account.so", "TMPDIR=."});
    m_proxy.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_proxy.start("/usr/sbin/danted", {"-f", "danted.conf", "-p", "danted.pid"});
    AwaitLog(" running");
  }

  void AwaitLog(const QByteArray& text) {
    ASSERT_TRUE(support::WaitUntil([&] { return m_log.append(m_proxy.readAllStandardError()).contains(text); }))
        << m_log.toStdString();
  }

  void ChooseProxy(const QString& protocol, const QString& user = {}, const QString& password = {}) {
    m_dialogs.Expect("设置代理服务器", [&](QDialog& dialog) {
      const QStringList values{"localhost", QString::number(m_port), user, password};
      for (int field = 0; field < values.size(); ++field)
        dialog.findChildren<QLineEdit*>()[field]->setText(values[field]);
      support::ClickButton(dialog, protocol);
      support::ClickButton(dialog, "确定");
    });
    support::ClickButton(Login(), "设置网络...");
  }

  void LogInThroughProxy() {
    LogIn();
    AwaitLog("tcp/connect");
  }

  std::uint16_t m_port = ScriptedPeer().Port();
  QProcess m_proxy;
  QByteArray m_log;
};

TEST_F(RealProxyTest, LogsInThroughSocks4) {
  StartProxy("none");
  OpenHall();
  ChooseProxy("使用Sock4协议");
  LogInThroughProxy();
}

TEST_F(RealProxyTest, LogsInThroughSocks5WhereItsRulesAllow) {
  StartProxy("none");
  m_config.serverPort = 1;
  OpenHall();
  ChooseProxy("使用Sock5协议");
  SubmitLogin("lan", "");
  AwaitStatus("通过代理连接主站不成功!");

  m_log.clear();
  m_config.serverPort = m_server.Port();
  OpenHall();
  LogInThroughProxy();
}

TEST_F(RealProxyTest, AProxyThatWantsAPasswordTakesOnlySocks5WithTheRightOne) {
  StartProxy("username");
  OpenHall();
  ChooseProxy("使用Sock4协议", "lan", "open sesame");
  SubmitLogin("lan", "");
  AwaitStatus("通过代理连接主站不成功!");

  ChooseProxy("使用Sock5协议", "lan", "open barley");
  SubmitLogin("lan", "");
  AwaitStatus("代理服务器用户验证不成功!");

  ChooseProxy("使用Sock5协议", "lan", "open sesame");
  OpenHall();  // The password comes back from its file.
  LogInThroughProxy();
}

}  // namespace
}  // namespace hall
