#include "standins/loopback.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTcpServer>
#include <cstdlib>

namespace standins {

int ServeOnLoopback(QTcpServer& service, const QString& host, std::uint16_t port) {
  const bool isNamed = host.compare("localhost", Qt::CaseInsensitive) == 0;
  const QHostAddress address = isNamed ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(host);
  if (!address.isLoopback()) return EXIT_SUCCESS;

  service.setProxy(QNetworkProxy::NoProxy);
  if (service.listen(address, port)) return QCoreApplication::exec();
  qWarning("Cannot listen at %s:%d: %s", qPrintable(host), port, qPrintable(service.errorString()));
  return EXIT_FAILURE;
}

}  // namespace standins
