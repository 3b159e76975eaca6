#include <QAbstractItemModelTester>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include "hall/tests/ui/hall_fixture.h"
#include "hall/ui/table_grid.h"

namespace hall {
namespace {

using support::ClickButton;
using support::WaitUntil;

// Two rooms in one group: one of 30 two-seat tables, and a score-only one whose updater argument is "get it".
constexpr auto kRooms =
    "2\nTea\nTable\\T.exe\n30\n2\nicons\\room_2.bmp\n0\n0\n0\n0\n0\n0\n0\n\n"
    "Wine\ntable\\t\n5\n6\n\n0\n0\n0\n0\n1\n0\n0\nget it\n";

// The test itself serves as the table program; the one that the hall starts only notes its arguments.
class RoomWindowTest : public HallFixture {
 protected:
  RoomWindowTest() {
    support::PutFile("two rooms.cfg", kRooms);
    support::PutFile("tree.cfg", "1\nInn\n2\n0\n1\n");
    PutArgumentWriter("table/t");
    PutArgumentWriter("DownLoad/DownLoad");
  }

  void Open() {
    OpenHall("two rooms.cfg");
    m_hall->resize(1366, 768);
  }

  QTreeWidgetItem* Root() { return Find<QTreeWidget>().topLevelItem(0); }

  void DoubleClick(QTreeWidgetItem* item) {
    auto& tree = Find<QTreeWidget>();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
  }
  void DoubleClickRoom(int room) { DoubleClick(Root()->child(0)->child(room)); }

  void ServeTable(const QString& prefix) {
    m_table.emplace([this](const QByteArray& data) { m_tableHeard += data.toStdString(); });
    ASSERT_TRUE(m_table->Register(prefix + "cli", "system"));
  }

  void EnterWithAnn() {
    ASSERT_TRUE(m_link.StartServer("kq"));
    ServeTable("kq");
    Open();
    LogIn();
    DoubleClickRoom(0);
    m_server.Expect("\x12\1\0"s);
    Tell("\r?255,1,0,0,1,me\1\1?我\1 ?50,3,2,1\0\r?7,1,13,1,1,ann\1\2?<i>A&n\0011?5,0,0,0\0\x16\0"s);
  }

  // Returns when the hall has handled the messages.
  void Tell(const std::string& messages) {
    m_server.Send(messages + "\1\0"s);
    m_server.Expect("\x20\0"s);
  }

  void ExpectAtTable(const std::string& bytes) {
    EXPECT_TRUE(WaitUntil([&] { return m_tableHeard.size() >= bytes.size(); }));
    EXPECT_EQ(std::exchange(m_tableHeard, {}), bytes);
  }

  TableGrid& Grid() { return static_cast<TableGrid&>(Find<QWidget>("tableGrid")); }
  QPushButton& StartButton() { return *Grid().findChild<QPushButton*>(); }

  // As the grid shows it once it has painted what it has heard.
  bool StartShown() {
    Grid().repaint();
    return StartButton().isVisible();
  }
  QPoint RightChair(int table) { return Grid().Metrics().CornerOf(table) + QPoint(140, 40); }
  QPoint LeftChair(int table) { return Grid().Metrics().CornerOf(table) + QPoint(20, 40); }

  QString Rows() {
    const QAbstractItemModel& model = *Find<QTreeView>("userList").model();
    QString text;
    for (int row = 0; row < model.rowCount(); ++row) {
      for (int column = 0; column < model.columnCount(); ++column)
        text += model.index(row, column).data().toString() + ' ';
      text.back() = '|';
    }
    return text;
  }

  std::optional<platform::LinkService> m_table;
  std::string m_tableHeard;
  platform::LinkConversation m_toHall;
};

TEST_F(RoomWindowTest, AWholeVisitByteForByte) {
  EnterWithAnn();
  EXPECT_EQ(TakeWrittenArguments(), "kq\n");
  EXPECT_EQ(m_hall->windowTitle(), "岚川网络棋牌游戏 - Inn - Tea");
  auto& input = Find<QLineEdit>("chatInput");
  input.insert("你好");
  QTest::keyClick(&input, Qt::Key_Return);
  m_server.Expect("\x14\1<font color='#FF00FF'>我说道:你好</font><br>\0"s);
  EXPECT_EQ(input.text(), "");

  QTest::mouseClick(&Grid(), Qt::LeftButton, {}, LeftChair(12));
  m_server.Expect("\f\2\1\1\00212\0"s);
  Tell("\f255,12,1\0\0229,0,bob\1\1?波\0011?0\0\x14\1<font>x<img src=y>&amp;</font>\0"s);
  EXPECT_EQ(Rows(), "me 我 50 13 3 2 1|bob 波 0 无 0 0 0|ann <i>A&n 5 13 0 0 0|");
  EXPECT_EQ(Find<QPlainTextEdit>().toPlainText(), "初始化完成.\n波进入游戏室.\nx&amp;\n");
  ClickButton(*m_hall, "开始");
  m_server.Expect("\t\2\1\1\r\2\0"s);
  Tell("C255\0P12\0"s);
  EXPECT_FALSE(StartShown());
  ExpectAtTable("\2\1\rme\1我\1\1\2\2\00150,3,2,1,ann\1<i>A&n\1\2\1\1\0105,\0"s);

  ASSERT_TRUE(m_toHall.Connect("kqsrv", "any"));
  ExpectNotice("通信失败", "游戏桌发送信息错误!");
  for (const char* data : {"abc\4\x2A", "abc\4\x29"}) m_toHall.Execute(QByteArray(data, 6));
  m_server.Expect("abc\0"s);
  m_dialogs.ExpectMessage("错误", "请先退出游戏室!");
  m_hall->close();

  Tell("\n255\0"s);
  QTest::keyClick(&input, Qt::Key_Escape);
  m_server.Expect("\x13\1\0"s);
  ExpectAtTable("\1\0"s);
  EXPECT_EQ(m_hall->windowTitle(), "岚川网络棋牌游戏");
  ClickButton(*m_hall, "退出");
  m_server.ExpectHangUp();
  AwaitEnd();
}

TEST_F(RoomWindowTest, TheGameGoesOnInOrderWhileABoxIsOpen) {
  EnterWithAnn();
  m_dialogs.Expect("失败", [&](QDialog& box) {
    m_server.Send("Athree\0S\0Afour\0"s);
    ExpectAtTable("\4Aone\0\4Atwo\0\4Athree\0"s);
    m_server.ExpectHangUp();
    box.accept();
  });
  ExpectNotice("提示信息", "<b>news");
  ExpectNotice("错误", "帐号被别人使用，注意密码保护!");
  m_server.Send("Aone\0\v\0\x11<b>news\0Atwo\0"s);
  AwaitEnd();
}

TEST_F(RoomWindowTest, TheUserMenuKeepsToItsUser) {
  EnterWithAnn();
  const auto openMenu = [&] {
    QContextMenuEvent click(QContextMenuEvent::Mouse, RightChair(12), {});
    QApplication::sendEvent(&Grid(), &click);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  };
  QMenu* menu = openMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->actions().at(1)->text(), "中文名:<i>A&&n");
  ExpectNotice("成功", "已发了踢出命令!");
  support::TriggerAction(*menu, "踢出");
  menu->hide();
  m_server.Expect("\0357\0"s);
  AwaitDialogs();

  menu = openMenu();
  Tell("\0237\0\0229,0,bob\1\0"s);
  support::TriggerAction(*menu, "踢出");
  Tell("");  // Bob has Ann's slot, but is not kicked in her place.
}

TEST_F(RoomWindowTest, TheUserListTakesKeysAlsoWhenItHasBeenEmptied) {
  EnterWithAnn();
  auto& list = Find<QTreeView>("userList");
  const QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  Tell("\0229,0,bob\1\0\f9,3,0\0\0237\0"s);
  m_server.Send("\023255\0"s);
  m_server.Expect("\x20\0"s);
  QTest::keyClick(&list, Qt::Key_A);
  QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Rows(), "");
}

TEST_F(RoomWindowTest, TheGridShowsWhoSitsWhereAndScrollsByRows) {
  EnterWithAnn();
  const auto picture = [&](int table) {
    return Grid().grab({Grid().Metrics().CornerOf(table), QSize(160, 135)}).toImage();
  };
  const QImage seated = picture(12);
  EXPECT_NE(seated, picture(11));
  Tell("C7\0"s);
  EXPECT_NE(picture(12), seated);
  Tell("\n7\0\f255,0,0\0"s);
  EXPECT_EQ(picture(12), picture(11));

  const QPoint chair = RightChair(0);
  EXPECT_TRUE(StartShown());
  QWheelEvent notch(chair, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&Grid(), &notch);
  EXPECT_FALSE(StartShown());
  QTest::mouseClick(&Grid(), Qt::LeftButton, {}, chair);
  m_server.Expect("\f\2\1\1\0015\0"s);
}

TEST_F(RoomWindowTest, StartComesBackWhenAnotherPlayerEndsTheGame) {
  EnterWithAnn();
  for (const std::string& leaving : {"\n7\0"s, "\f7,3,0\0"s}) {
    SCOPED_TRACE(leaving.front());
    Tell("\f7,12,0\0\f255,12,1\0P12\0"s);
    EXPECT_TRUE(WaitUntil([&] { return !StartButton().isVisible(); }));
    ExpectNotice("游戏结束", "<i>A&n已退出游戏!");
    Tell(leaving);
    AwaitDialogs();
    EXPECT_TRUE(WaitUntil([&] { return StartButton().isVisible(); }));
  }
}

TEST_F(RoomWindowTest, ARoomTakesALoginAndATableProgram) {
  Open();
  ExpectNotice("错误", "没有登录,不能进入!");
  DoubleClickRoom(0);
  AwaitDialogs();
  LogIn();
  Tell("bx,25,3,7\0"s);
  EXPECT_EQ(Root()->text(0) + Root()->child(0)->text(0) + Root()->child(0)->child(1)->text(0),
            "游戏大厅(25人)Inn(10人)Wine(7人)");

  ExpectNotice("不能进入游戏桌", "没有相应的游戏程序!");
  DoubleClickRoom(0);
  AwaitDialogs();
  EXPECT_EQ(TakeWrittenArguments(), "kq\n");
  QFile::remove("table/t");
  DoubleClickRoom(1);
  EXPECT_EQ(TakeWrittenArguments(), "get it\n");

  ExpectNotice("通信失败", "大厅发送信息错误8!");
  Tell("Ax\0"s);
  AwaitDialogs();
}

TEST_F(RoomWindowTest, TheNextRoomWaitsForTheServerAndTheTableProgramAndStartsAfresh) {
  EnterWithAnn();
  Grid().findChild<QScrollBar*>()->setValue(2);
  ClickButton(*m_hall, "退出游戏室");
  m_server.Expect("\x13\1\0"s);
  ExpectNotice("不能进入", "请先退出所在的游戏室!");
  DoubleClickRoom(1);
  AwaitDialogs();
  m_server.Send("\023255\0"s);
  m_server.Expect("\x20\0"s);
  DoubleClickRoom(1);
  Tell("");

  ServeTable("kq");
  ASSERT_TRUE(WaitUntil([&] { return !m_link.HasConversation(); }));
  DoubleClickRoom(1);
  m_server.Expect("\x12\2\0"s);
  EXPECT_EQ(Rows() + Find<QPlainTextEdit>().toPlainText(), "");
  EXPECT_EQ(Grid().Metrics().FirstTable(), 0);
  EXPECT_EQ(Find<QTreeView>("userList").columnWidth(2), 85);
  EXPECT_EQ(Find<QTreeView>("userList").columnWidth(4), 0);
}

TEST_F(RoomWindowTest, ADevelopersHallNamesItsServicesAfterTheLogin) {
  qputenv("LANCHUAN_DEVELOPER_ACCESS", "key");
  m_config.developerName = "key";
  ServeTable("岚");
  Open();
  LogIn();
  qunsetenv("LANCHUAN_DEVELOPER_ACCESS");
  ASSERT_TRUE(WaitUntil([&] { return m_toHall.Connect("岚srv", "system"); }));
  DoubleClickRoom(0);
  m_server.Expect("\x12\1\0"s);
  EXPECT_EQ(TakeWrittenArguments(), "岚\n");
}

}  // namespace
}  // namespace hall
