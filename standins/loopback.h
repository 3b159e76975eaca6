#pragma once

#include <QString>
#include <cstdint>

class QTcpServer;

namespace standins {

// The main loop of a service that the settings expect at `host`, and its exit status. Unless that is a loopback host
// the real service is meant, and the stand-in ends at once.
int ServeOnLoopback(QTcpServer& service, const QString& host, std::uint16_t port);

}  // namespace standins
