// The hall and the account tool together with the stand-ins for their peers.

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "tests/support/desktop_test.h"

namespace {

using support::Program;
using support::WaitUntil;
using support::Window;

const QString kHallTitle = "Hall";
const QString kLoginTitle = "连接Hall主机";

// From the middle of the first table's top.
struct Chair {
  QPoint seat, startButton;
};
constexpr Chair kLeftChair{{-52, -10}, {-70, 16}};
constexpr Chair kRightChair{{52, -10}, {55, 16}};

using Colour = bool (*)(QColor);
bool IsBaize(QColor c) { return c.red() > 20 && c.green() > c.red() + 50 && c.green() > c.blue() + 10; }
bool IsNameGreen(QColor c) { return c.green() > 180 && c.red() < 40 && c.blue() < 40; }
bool IsChatMagenta(QColor c) { return c.red() > 230 && c.green() < 90 && c.blue() > 230; }
bool IsNoticeBlue(QColor c) { return c.blue() > 230 && c.red() < 90 && c.green() < 90; }
bool IsInk(QColor c) { return c.lightness() < 100; }

// The smallest rectangle around the pixels of that colour within `area`; null if there are none.
QRect Spot(const Window& window, const QRect& area, Colour colour) {
  const QImage screen = window.Screenshot();
  QRect spot;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (screen.valid(x, y) && colour(screen.pixelColor(x, y))) spot |= QRect(x, y, 1, 1);
    }
  }
  return spot;
}

bool ComesToShow(const Window& window, const QRect& area, Colour colour) {
  window.Activate();
  return WaitUntil([&] { return !Spot(window, area, colour).isNull(); });
}

std::optional<QPoint> FindInTree(const Window& hall, const QImage& icon) {
  const QImage screen = hall.Screenshot().convertToFormat(QImage::Format_RGB32);
  const QImage middle = icon.copy(4, 4, 8, 8).convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 260; ++x) {
      if (screen.pixel(x, y) == middle.pixel(0, 0) && screen.copy(x, y, 8, 8) == middle) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

bool IsListening(quint16 port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  return socket.waitForConnected();
}

QByteArray HttpGet(quint16 port, const QByteArray& path) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  socket.write("GET " + path + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
  EXPECT_TRUE(WaitUntil([&] { return socket.state() == QTcpSocket::UnconnectedState; }));
  return socket.readAll();
}

void Rewrite(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QFile::WriteOnly));
  file.write(text);
}

// Somebody at a hall of his own.
class Player {
 public:
  explicit Player(const QStringList& environment = {})
      : m_program("kqcli/kqhall", {}, environment), m_hall(m_program.AwaitWindow(kHallTitle)) {}

  Program& Process() { return m_program; }
  const Window& Hall() const { return m_hall; }

  void LogIn(const QString& name, const QString& password = {}) {
    const Window login = m_program.AwaitWindow(kLoginTitle);
    login.Type(name + '\t' + password + '\r');
    ASSERT_TRUE(WaitUntil([&] { return !login.IsVisible(); })) << "not logged in";
  }

  void EnterFirstRoom() {
    m_hall.Activate();
    std::optional<QPoint> room;
    ASSERT_TRUE(WaitUntil([&] { return (room = FindInTree(m_hall, QImage("kqcli/icons/room_2.bmp"))).has_value(); }));
    m_hall.DoubleClick(*room + QPoint(30, 4));
    m_program.AwaitWindow(kHallTitle + " - 双人对坐 - 松风阁");
    ASSERT_TRUE(ComesToShow(m_hall, ChatArea(), IsNoticeBlue));
    m_table = Spot(m_hall, {20, 40, 180, 160}, IsBaize).center();
  }

  bool HearsChat() const { return ComesToShow(m_hall, ChatArea(), IsChatMagenta); }

  void SitAndStart(const Chair& chair) {
    m_hall.Activate();
    m_hall.Click(m_table + chair.seat);
    ASSERT_TRUE(ComesToShow(m_hall, {m_table + chair.startButton - QPoint(20, 30), QSize(40, 20)}, IsNameGreen));
    m_hall.Click(m_table + chair.startButton);
  }

  void LeaveRoomAndHall() {
    // The hall refuses until the server has confirmed the end of the game, and the next Escape closes its refusal.
    ASSERT_TRUE(WaitUntil([&] {
      m_program.FindWindow("失败").value_or(m_hall).Press("Escape");
      return WaitUntil([&] { return m_hall.Title() == kHallTitle; }, std::chrono::seconds(3));
    }));
    m_hall.Press("Escape");
    EXPECT_EQ(m_program.AwaitExit(), 0);
  }

 private:
  QRect ChatArea() const {
    const QSize size = m_hall.Geometry().size();
    return {size.width() - 300, size.height() / 2, 280, 150};
  }

  Program m_program;
  Window m_hall;
  QPoint m_table;
};

class OnlinePlay : public support::DesktopTest {
 protected:
  OnlinePlay() {
    QTcpServer first, second;
    EXPECT_TRUE(first.listen(QHostAddress::LocalHost) && second.listen(QHostAddress::LocalHost));
    m_serverPort = first.serverPort();
    m_contestPort = second.serverPort();
    Rewrite("kqcli/kqcli.cfg", "Hall\n\n\ntester\n" + QByteArray::number(m_serverPort) + "\nhall\n");
    qputenv("LANCHUAN_CONTEST_HOST", "localhost:" + QByteArray::number(m_contestPort));
  }

  void StartServer() {
    m_server.emplace("kqcli/server/kqserver");
    ASSERT_TRUE(WaitUntil([&] { return IsListening(m_serverPort); }));
  }

  quint16 m_serverPort = 0;
  quint16 m_contestPort = 0;
  std::optional<Program> m_server;
};

TEST_F(OnlinePlay, TwoHallsChatSitDownStartTalkAtTheTableAndLeave) {
  ASSERT_NO_FATAL_FAILURE(StartServer());
  Player ann;
  ASSERT_NO_FATAL_FAILURE(ann.LogIn("ann", "secret"));
  ASSERT_NO_FATAL_FAILURE(ann.EnterFirstRoom());
  Player bob({"LANCHUAN_DEVELOPER_ACCESS=tester"});  // Only a developer may run a second hall.
  ASSERT_NO_FATAL_FAILURE(bob.LogIn("bob"));
  ASSERT_NO_FATAL_FAILURE(bob.EnterFirstRoom());

  bob.Hall().Type("hello\r");
  EXPECT_TRUE(ann.HearsChat());

  ASSERT_NO_FATAL_FAILURE(ann.SitAndStart(kLeftChair));
  ASSERT_NO_FATAL_FAILURE(bob.SitAndStart(kRightChair));
  const Window annsTable = Window::Await("第1桌 - ann");
  const Window bobsTable = Window::Await("第1桌 - bob");
  const QRect talk(20, bobsTable.Geometry().height() - 190, 300, 100);
  bobsTable.Activate();
  ASSERT_TRUE(WaitUntil([&] { return Spot(bobsTable, talk, IsInk).isNull(); }));
  annsTable.Type("your move\r");
  EXPECT_TRUE(ComesToShow(bobsTable, talk, IsInk));
  bobsTable.SaveScreenshot("table");

  annsTable.Press("Escape");
  bob.Process().AwaitWindow("游戏结束").Press("Return");
  EXPECT_TRUE(WaitUntil([&] { return !annsTable.IsVisible() && !bobsTable.IsVisible(); }));
  bob.LeaveRoomAndHall();
  ann.LeaveRoomAndHall();
}

TEST_F(OnlinePlay, APasswordChangedWithTheAccountToolLogsIn) {
  ASSERT_NO_FATAL_FAILURE(StartServer());
  ASSERT_NO_FATAL_FAILURE(Player().LogIn("ann", "old"));

  Program tool("kqcli/kqreg");
  tool.AwaitWindow(kHallTitle + "修改资料").Type("ann\told\tnew\tnew\r");
  tool.AwaitWindow("kqreg").Press("Return");
  EXPECT_EQ(tool.AwaitExit(), 0);

  Player().LogIn("ann", "new");
}

TEST_F(OnlinePlay, AHallOfTheWrongVersionHandsOverToTheUpdater) {
  ASSERT_NO_FATAL_FAILURE(StartServer());
  Rewrite("kqcli/skin/verify.dat", "old!");
  Program hall("kqcli/kqhall");
  hall.AwaitWindow(kLoginTitle).Type("ann\r");
  hall.AwaitWindow("游戏大厅").Press("Return");
  Window::Await("岚川更新").Press("Return");
  EXPECT_EQ(hall.AwaitExit(), 0);
}

TEST_F(OnlinePlay, TheTileMatchingContestEndsInTheHallsLogin) {
  const Program service("kqcli/server/kqloc");
  ASSERT_TRUE(WaitUntil([&] { return IsListening(m_contestPort); }));
  Program game("vobtr/vobtr");
  game.AwaitWindow("配对园").Press("F4");
  EXPECT_EQ(game.AwaitExit(), 0);

  Window::Await(kLoginTitle).Press("Escape");
  EXPECT_TRUE(WaitUntil([] { return !Window::Find(kHallTitle); }));
}

TEST_F(OnlinePlay, TheServicesRunUntilTheLastProgramHasEnded) {
  QProcess starter;
  starter.start("cat", QStringList());
  ASSERT_TRUE(starter.waitForStarted());
  const QStringList arguments{m_tree.Path(), QString::number(starter.processId())};
  Program keeper(SOURCE_FOLDER "/../standins/keep_services", arguments);
  Program secondKeeper(SOURCE_FOLDER "/../standins/keep_services", arguments);
  EXPECT_TRUE(WaitUntil([&] { return IsListening(m_serverPort) && IsListening(m_contestPort); }));

  std::optional<Program> game("kqcli/kqreg");
  starter.closeWriteChannel();
  starter.waitForFinished();
  QTest::qWait(1500);  // Long enough for a keeper to notice.
  EXPECT_TRUE(IsListening(m_serverPort));
  EXPECT_TRUE(HttpGet(m_contestPort, "/kqloc/tmsip.asp?id=tms&ver=309").endsWith("\r\n\r\n9room.cfg"));
  EXPECT_TRUE(HttpGet(m_contestPort, "/").startsWith("HTTP/1.1 404"));

  game.reset();
  EXPECT_TRUE(keeper.AwaitExit() && secondKeeper.AwaitExit());
  EXPECT_FALSE(IsListening(m_serverPort) || IsListening(m_contestPort));
}

TEST_F(OnlinePlay, TheServicesStepAsideForRealOnes) {
  Rewrite("kqcli/kqcli.ini", "games.example\r\n");
  EXPECT_EQ(Program("kqcli/server/kqserver").AwaitExit(), 0);
  EXPECT_EQ(Program("kqcli/server/kqloc", {}, {"LANCHUAN_CONTEST_HOST=0.0.0.0:9680"}).AwaitExit(), 0);
}

}  // namespace
