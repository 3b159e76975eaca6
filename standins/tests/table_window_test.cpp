#include "standins/table/table_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "tests/support/window_test.h"

namespace standins {
namespace {

using support::WaitUntil;
using testing::ElementsAre;

// Room 0 and table 2, then Bob in seat 1 and Ann in seat 0.
const std::string kPlayers = std::string("\1\3") + "bob\1宝\1\1\2\1\3" + "12,3,4,5," + "ann\1<b>安\1\2\1\1\2" + "-7,";

TEST(TableState, TellsPlayersFromTheWatcherAndRefusesWhatIsCutShort) {
  const Player ann{"<b>安", false, 0, -7};
  EXPECT_THAT(ParseTableState('\2' + kPlayers)->players, ElementsAre(ann, Player{"宝", true, 1, 12, true}));
  EXPECT_THAT(ParseTableState('\6' + kPlayers + "cat\1猫\1\1\2\1\4" + "0,")->players,
              ElementsAre(ann, Player{"宝", true, 1, 12, false}));
  for (std::size_t size = 0; size < kPlayers.find("5,"); ++size) {
    EXPECT_FALSE(ParseTableState('\2' + kPlayers.substr(0, size))) << size;
  }
}

class TableWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    qputenv("XDG_RUNTIME_DIR", m_folder.Path().toUtf8());
    QObject::connect(&m_window, &TableWindow::Dismissed, [this] { m_isDismissed = true; });
    ASSERT_TRUE(m_hall->Register("kqsrv"));
    ASSERT_TRUE(m_window.Link("kq"));
    ASSERT_TRUE(m_table.Connect("kqcli", "system"));
  }

  void Tell(const std::string& message) {
    m_table.Execute(message + '\0');
    ASSERT_TRUE(WaitUntil([&] { return m_table.Unacknowledged() == 0; }));
  }

  support::ScratchFolder m_folder;
  QByteArrayList m_sent;
  std::optional<platform::LinkService> m_hall{std::in_place, [this](const QByteArray& data) { m_sent << data; }};
  platform::LinkConversation m_table;
  TableWindow m_window;
  bool m_isDismissed = false;
};

TEST_F(TableWindowTest, ShowsAGamePassesWordsAndLeaves) {
  EXPECT_FALSE(m_window.isVisible());
  Tell('\2' + kPlayers);
  EXPECT_TRUE(m_window.isVisible());
  EXPECT_EQ(m_window.windowTitle(), "第3桌 - 宝");
  Tell("\4D1,安：<i>好");
  EXPECT_EQ(m_window.findChild<QPlainTextEdit*>()->toPlainText(), "安：<i>好");

  QTest::keyClicks(m_window.findChild<QLineEdit*>(), "ab\r");
  support::ClickButton(m_window, "离开");
  ASSERT_TRUE(WaitUntil([&] { return m_sent.size() == 2; }));
  EXPECT_THAT(m_sent, ElementsAre(QByteArray("Dab\x04\x0A", 6), QByteArray("\x0A\x02\x0C", 4)));
  EXPECT_FALSE(m_window.isVisible());
  EXPECT_FALSE(m_isDismissed);
}

TEST_F(TableWindowTest, HidesWhenTheGameEndsAndGoesWithTheRoomOrTheHall) {
  Tell('\2' + kPlayers);
  Tell("\3");
  EXPECT_FALSE(m_window.isVisible());
  Tell("\1");
  EXPECT_TRUE(std::exchange(m_isDismissed, false));
  EXPECT_THAT(m_sent, testing::IsEmpty());
  m_hall.reset();
  EXPECT_TRUE(WaitUntil([&] { return m_isDismissed; }));
}

}  // namespace
}  // namespace standins
