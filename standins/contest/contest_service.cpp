#include "standins/contest/contest_service.h"

#include <QTcpSocket>

namespace standins {
namespace {

constexpr qint64 kLongestRequest = 8192;

QByteArray Response(const QByteArray& status, const QByteArray& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

void Answer(QTcpSocket& client) {
  const QByteArray request = client.peek(kLongestRequest);
  if (!request.contains("\r\n\r\n") && request.size() < kLongestRequest) return;
  client.readAll();
  // Code 9 tells the game to start the hall with this room file.
  client.write(request.startsWith("GET /kqloc/tmsip.asp?") ? Response("200 OK", "9room.cfg")
                                                           : Response("404 Not Found", {}));
  client.disconnectFromHost();
}

}  // namespace

ContestService::ContestService() {
  connect(this, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* client = nextPendingConnection()) {
      connect(client, &QTcpSocket::readyRead, client, [client] { Answer(*client); });
      connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }
  });
}

}  // namespace standins
