#include "hall/net/local_address.h"

namespace hall {

QString LocalAddress(const QList<QHostAddress>& addresses) {
  QHostAddress last;
  for (const QHostAddress& address : addresses) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol && (last.isNull() || !address.isLoopback())) last = address;
  }
  return last.toString();
}

}  // namespace hall
