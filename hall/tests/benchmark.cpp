#include "tests/support/benchmark.h"

#include <QApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>

#include "hall/net/client_socket.h"
#include "hall/room/dispatch.h"
#include "hall/tests/recorder.h"
#include "hall/ui/lobby_page.h"
#include "hall/ui/room_dialog.h"

namespace hall {
namespace {

constexpr QSize kClientSize{1350, 732};  // On a screen of 1366 x 768.

// The first users fill the tables.
QString Present(int id) {
  const int table = id < kMaxTables * kMaxSeats ? id / kMaxSeats + 1 : 0;
  return QString("\r?%1,1,%2,%3,%4,").arg(id).arg(table).arg(id % kMaxSeats + 1).arg(id % 3 + 1);
}

// Each of these also gets a line in the chat.
QString Arriving(int id) { return QString("\x12%1,0,").arg(id); }

QByteArray UserList(QString (*head)(int id), int count) {
  QByteArray bytes;
  for (int id = 0; id < count; ++id) {
    bytes += (head(id) + QString("user%1\1\1?过客%1\0011?100,3,2,1").arg(id)).toUtf8() + '\0';
  }
  return bytes + '\x16' + '\0';
}

// A room of six-seat tables in its window, fed through a real connection.
class OpenRoom {
 public:
  OpenRoom() {
    m_window.resize(kClientSize);
    m_window.show();
    QObject::connect(&m_socket, &CClientSocket::Received,
                     [this](const LobbyMessage& message) { Dispatch(message, m_room, m_window, m_hall); });
    m_server.listen(QHostAddress::LocalHost);
    m_socket.ConnectServer("127.0.0.1", m_server.serverPort(), {});
    while (!(m_peer = m_server.nextPendingConnection())) QApplication::processEvents();
  }

  void Enter(const QByteArray& userList) {
    m_room.Enter(0, {.tableCount = kMaxTables, .seatsPerTable = kMaxSeats});
    m_window.ResetRoomView();
    m_peer->write(userList);
    while (!m_room.IsInitDone()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    m_window.repaint();
  }

  QWidget& Window() { return m_window; }

 private:
  RoomState m_room;
  Recorder m_hall;
  CDlgRoom m_window{m_room, m_hall, {}, {}};
  CClientSocket m_socket;
  QTcpServer m_server;
  QTcpSocket* m_peer = nullptr;
};

void HallTakeInUserList(benchmark::State& state, QString (*head)(int id)) {
  OpenRoom room;
  const QByteArray list = UserList(head, static_cast<int>(state.range()));
  room.Enter(list);  // Loads fonts and sprites.
  for ([[maybe_unused]] auto round : state) room.Enter(list);
  state.SetComplexityN(state.range());
  state.SetLabel("budget 1 s for 10000, linear");
}
// The fit's RMS is its error relative to the mean: a few per cent say that the time grows in proportion.
BENCHMARK_CAPTURE(HallTakeInUserList, present, Present)->Arg(2500)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(HallTakeInUserList, arriving, Arriving)->Arg(2500)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN);

void HallRepaintFullGrid(benchmark::State& state) {
  OpenRoom room;
  room.Enter(UserList(Present, 1200));
  support::MeasureRepaint(state, *room.Window().findChild<QWidget*>("tableGrid"));
}
BENCHMARK(HallRepaintFullGrid);

void HallRepaintHomePage(benchmark::State& state) {
  const support::ScratchFolder folder(DATA_FOLDER);
  LobbyPage lobby(HallConfig::Load(), {.refresh = [] {}, .exit = [] {}});
  lobby.resize(kClientSize);
  lobby.show();
  QApplication::processEvents();  // The home page follows the first paint.
  support::MeasureRepaint(state, *lobby.findChild<QTextBrowser*>()->viewport());
}
BENCHMARK(HallRepaintHomePage);

}  // namespace
}  // namespace hall
