#include <QDir>

#include "hall/files/hall_config.h"
#include "hall/files/last_host_file.h"
#include "hall/files/proxy_settings.h"
#include "hall/files/remembered_users.h"
#include "hall/files/verify_file.h"
#include "tests/support/window_test.h"

namespace hall {
namespace {

using support::FileBytes;
using support::PutFile;

class SettingsFilesTest : public testing::Test {
 protected:
  support::ScratchFolder m_folder;
};

TEST_F(SettingsFilesTest, MissingFilesLeaveTheDefaults) {
  const auto config = HallConfig::Load();
  EXPECT_FALSE(config.present);
  EXPECT_EQ(config.title, "岚川网络棋牌游戏");
  EXPECT_EQ(config.homeUrl, "FILE://" + m_folder.Path("homepage/index.htm"));
  EXPECT_EQ(config.serverPort, 9697);
  EXPECT_EQ(LastHostFile::Load(), "");
  EXPECT_EQ(ProxySettings::Load(), ProxySettings());
  EXPECT_EQ(RememberedUsers::Load().entries[0], Account());
  EXPECT_EQ(ReadVerifyByte(), 0);
}

TEST_F(SettingsFilesTest, ConfigLinesAreTrimmedSplitAndRepeatedAsEver) {
  const QString home = HallConfig::Load().homeUrl;
  const QByteArray eighty(80, 'x');
  const std::vector<std::pair<QByteArray, QStringList>> cases{
      {" \xE1\xB0 \t\r\r\nhttp://h\r\nhttp://r \r\ndev\r\n81x\r\nup\r\n",
       {" 岚", "http://h", "http://r", "dev", "81", "up"}},
      {"T\r\n\r\n\r\n\r\n0\r\n0\r\n", {"T", home, "", "", "9697", "0"}},
      {"T\n http://h\n\n\n70000\n\n", {"T", home, "", "", "9697", ""}},
      {"T\nh\n12 r", {"T", "h", "12 r", "12 r", "12", "12 r"}},
      {eighty + "0123456789\nr\nd\n-1\nu", {eighty, "0123456789", "r", "d", "9697", "u"}},
      {eighty + "\r\r\nh\nr\nd\n5\nu", {eighty, "h", "r", "d", "5", "u"}},
      {"", {"", home, "", "", "9697", ""}},
  };
  for (const auto& [file, expected] : cases) {
    PutFile("kqcli.cfg", file);
    const auto c = HallConfig::Load();
    const QStringList read{c.title,          c.homeUrl, c.registerUrl, c.developerName, QString::number(c.serverPort),
                           c.updaterArgument};
    EXPECT_EQ(read.join('|'), expected.join('|'));
  }
}

TEST_F(SettingsFilesTest, DeveloperModeNeedsTheInstallationsValue) {
  qputenv("LANCHUAN_DEVELOPER_ACCESS", "");
  EXPECT_FALSE(HallConfig().IsDeveloperMode());
  qputenv("LANCHUAN_DEVELOPER_ACCESS", "key");
  EXPECT_FALSE(HallConfig{.developerName = "Key"}.IsDeveloperMode());
  EXPECT_TRUE(HallConfig{.developerName = "key"}.IsDeveloperMode());
  qunsetenv("LANCHUAN_DEVELOPER_ACCESS");
}

TEST_F(SettingsFilesTest, TheLongestProxySettingsComeBackWholeAndThePasswordIsHidden) {
  ProxySettings proxy{ProxyType::Socks5, QString(79, 'h'), 1080, "岚", QString(78, 'p') + ' '};
  ASSERT_TRUE(proxy.Save());
  const QByteArray file = FileBytes("proxy.cfg");
  EXPECT_TRUE(file.startsWith("2\r\r\n" + QByteArray(79, 'h') + "\r\r\n1080\r\r\n\xE1\xB0\r\r\n"));
  EXPECT_FALSE(file.contains("pppppppp"));
  EXPECT_EQ(ProxySettings::Load(), proxy);

  QDir("lanchuan").removeRecursively();
  proxy.password = "";
  EXPECT_EQ(ProxySettings::Load(), proxy) << "without the user's key";

  PutFile("proxy.cfg", "5\r\nh\r\n1\r\nu\r\nplain\r\n");
  EXPECT_EQ(ProxySettings::Load(), (ProxySettings{ProxyType::None, "h", 1, "u", "plain"}));
}

TEST_F(SettingsFilesTest, TheLatestLoginHeadsTheRememberedUsersAndTheOldestDropsOut) {
  ASSERT_TRUE(RememberedUsers().SaveWith({"first", "secret"}, false));
  EXPECT_EQ(FileBytes("user.dat"), "1\r\r\nfirst\r\r\n" + QByteArray("\r\r\n").repeated(21));

  for (const char name : std::string("abcdefghijc")) {
    RememberedUsers::Load().SaveWith({QString(name), "secret " + QString(name)}, true);
  }
  const auto users = RememberedUsers::Load();
  QString names;
  for (const Account& entry : users.entries) names += entry.name;
  EXPECT_EQ(names, "cjihgfedba");
  EXPECT_TRUE(users.remembersPasswords);
  EXPECT_EQ(users.PasswordOf("a"), "secret a");
  EXPECT_EQ(users.PasswordOf("A"), "");
  EXPECT_EQ(FileBytes("user.dat").count('\n'), 21);
  EXPECT_FALSE(FileBytes("user.dat").contains("secret"));
}

TEST_F(SettingsFilesTest, AShortUserFileDoesNotOfferItsPasswordAsAName) {
  PutFile("user.dat", "0\r\nlan\r\nplain\r\n");
  EXPECT_EQ(RememberedUsers::Load().entries[0], (Account{"lan", "plain"}));
  EXPECT_EQ(RememberedUsers::Load().entries[1], Account());
}

}  // namespace
}  // namespace hall
