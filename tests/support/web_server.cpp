#include "tests/support/web_server.h"

#include <QTcpSocket>

namespace support {
namespace {

QByteArray Response(int status, const QByteArray& headers, const QByteArray& body) {
  return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n" + headers +
         "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

WebServer::WebServer() {
  m_server.listen(QHostAddress::LocalHost);
  QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
    QTcpSocket* client = m_server.nextPendingConnection();
    QObject::connect(client, &QTcpSocket::readyRead, [this, client] { Answer(*client); });
  });
}

QString WebServer::Url(const QString& path) const {
  return "http://127.0.0.1:" + QString::number(m_server.serverPort()) + path;
}

void WebServer::Serve(const QByteArray& path, const QByteArray& body, int status, const QByteArray& headers) {
  m_answers[path] = Response(status, headers, body);
}

void WebServer::Answer(QTcpSocket& client) {
  if (!client.peek(client.bytesAvailable()).contains("\r\n\r\n")) return;
  m_requests.append(client.readAll());
  client.write(m_answers.value(m_requests.last().split(' ').value(1), Response(404, {}, {})));
  client.disconnectFromHost();
}

}  // namespace support
