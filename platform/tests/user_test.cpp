// What belongs to one user: protected data and instance locks.

#include <QFile>

#include "platform/data_protection.h"
#include "platform/instance_lock.h"
#include "tests/support/window_test.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

class UserTest : public testing::Test {
 protected:
  support::ScratchFolder m_folder;
  QString m_key = qEnvironmentVariable("XDG_CONFIG_HOME") + "/lanchuan/protection.key";
};

TEST_F(UserTest, ProtectedDataComesBackOnlyWithTheSamePrivateKey) {
  const std::string text = ProtectData("open sesame").value();
  EXPECT_THAT(QByteArray::fromBase64(text.c_str()).toStdString(), Not(HasSubstr("sesame")));
  EXPECT_NE(ProtectData("open sesame"), text);
  EXPECT_EQ(UnprotectData(text), "open sesame");
  EXPECT_FALSE(QFile::permissions(m_key) & (QFile::ReadGroup | QFile::ReadOther));

  EXPECT_EQ(UnprotectData(text.substr(0, text.size() - 4)), std::nullopt);
  EXPECT_EQ(UnprotectData(""), std::nullopt);
  QFile::resize(m_key, 5);
  EXPECT_EQ(UnprotectData(ProtectData("under a new key").value()), "under a new key");
  EXPECT_EQ(UnprotectData(text), std::nullopt);
}

TEST_F(UserTest, NothingIsProtectedWhenTheKeyCannotBeKept) {
  support::PutFile("in the way", "");
  qputenv("XDG_CONFIG_HOME", m_folder.Path("in the way").toUtf8());
  EXPECT_EQ(ProtectData("secret"), std::nullopt);
}

TEST_F(UserTest, AnInstanceLockHoldsItsNameUntilItGoes) {
  std::optional<InstanceLock> first(std::in_place, "hall");
  EXPECT_FALSE(first->IsHeldElsewhere());
  EXPECT_TRUE(InstanceLock("hall").IsHeldElsewhere());
  EXPECT_FALSE(InstanceLock("other").IsHeldElsewhere());
  first.reset();
  EXPECT_FALSE(InstanceLock("hall").IsHeldElsewhere());
}

}  // namespace
}  // namespace platform
