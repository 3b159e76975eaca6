#pragma once

#include <QMap>
#include <QTcpServer>

namespace support {

// An HTTP server on loopback that gives set answers, and 404 for any other path.
class WebServer {
 public:
  WebServer();

  QString Url(const QString& path) const;

  // `headers` are whole lines, each ending in CR LF.
  void Serve(const QByteArray& path, const QByteArray& body, int status = 200, const QByteArray& headers = {});

  // The head of every request so far.
  const QByteArrayList& Requests() const { return m_requests; }

 private:
  void Answer(QTcpSocket& client);

  QMap<QByteArray, QByteArray> m_answers;
  QByteArrayList m_requests;
  QTcpServer m_server;
};

}  // namespace support
