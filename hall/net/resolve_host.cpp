#include "hall/net/resolve_host.h"

#include <QHostInfo>
#include <QTimer>

namespace hall {
namespace {

QHostAddress FirstUsable(const QList<QHostAddress>& addresses) {
  for (const QHostAddress& address : addresses) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol) return address.isBroadcast() ? QHostAddress() : address;
  }
  return {};
}

}  // namespace

void ResolveHost(const QString& host, QObject* owner, const std::function<void(const QHostAddress&)>& done) {
  // Given an address, QHostInfo would go and ask for its name.
  if (const QHostAddress literal(host); !literal.isNull()) {
    return QTimer::singleShot(0, owner, [done, literal] { done(FirstUsable({literal})); });
  }
  QHostInfo::lookupHost(host, owner, [done](const QHostInfo& info) { done(FirstUsable(info.addresses())); });
}

}  // namespace hall
