#include "skinkit/subclass_wnd.h"

#include <memory>

#include "tests/support/window_test.h"

namespace skinkit {
namespace {

// An event is a digit, and whoever sees one logs its own name and the digit.
void Send(QWidget& window, int digit) {
  QEvent event(static_cast<QEvent::Type>(QEvent::User + digit));
  QCoreApplication::sendEvent(&window, &event);
}

class SubclassWndTest : public testing::Test {
 protected:
  struct Hook : CSubclassWnd {
    Hook(std::string& sharedLog, char ownName) : log(sharedLog), name(ownName) {}

    bool WindowProc(QEvent& event) override {
      const int digit = event.type() - QEvent::User;
      if (digit < 0) return Default();
      log += name + std::to_string(digit) + ' ';
      if (digit == nestsOn) Send(*Window(), 9);
      return digit == swallows || Default();
    }

    std::string& log;
    char name;
    int swallows = -1;
    int nestsOn = -1;
  };

  struct LoggingWindow : QWidget {
    explicit LoggingWindow(std::string& sharedLog) : log(sharedLog) {}
    void customEvent(QEvent* event) override { log += 'w' + std::to_string(event->type() - QEvent::User); }
    std::string& log;
  };

  SubclassWndTest() {
    m_a.Subclass(m_window.get());
    m_b.Subclass(m_window.get());
  }

  std::string Way(int digit) {
    Send(*m_window, digit);
    return std::exchange(m_log, {});
  }

  std::string m_log;
  std::unique_ptr<QWidget> m_window = std::make_unique<LoggingWindow>(m_log);
  Hook m_a{m_log, 'a'};
  Hook m_b{m_log, 'b'};
};

TEST_F(SubclassWndTest, EventsGoFromTheNewestHookToTheWindowUnlessOneEndsThem) {
  m_b.swallows = 2;
  m_b.nestsOn = 3;
  EXPECT_EQ(Way(1), "b1 a1 w1");
  EXPECT_EQ(Way(2), "b2 ");
  EXPECT_EQ(Way(3), "b3 b9 a9 w9a3 w3");
}

TEST_F(SubclassWndTest, AnyHookCanLeaveTheChain) {
  {
    Hook c(m_log, 'c');
    c.Subclass(m_window.get());
    m_b.Subclass(nullptr);
    EXPECT_EQ(Way(1), "c1 a1 w1");
  }
  EXPECT_EQ(Way(1), "a1 w1");
  m_a.Subclass(nullptr);
  EXPECT_EQ(Way(1), "w1");
  EXPECT_EQ(GetSubclassWndMap().Lookup(m_window.get()), nullptr);
}

TEST_F(SubclassWndTest, DestroyingTheWindowUnhooksAll) {
  m_window.reset();
  EXPECT_FALSE(m_a.IsSubclassed());
  EXPECT_FALSE(m_b.IsSubclassed());
}

}  // namespace
}  // namespace skinkit
