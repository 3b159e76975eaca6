#pragma once

#include <QNetworkInterface>
#include <QString>

namespace hall {

// What the server knows this machine by: the last of its IPv4 addresses, as dotted text, and loopback only if there is
// no other. It does not depend on the connection, which through a local proxy would be loopback for everybody. Empty if
// the machine has no such address.
QString LocalAddress(const QList<QHostAddress>& addresses = QNetworkInterface::allAddresses());

}  // namespace hall
