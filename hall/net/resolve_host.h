#pragma once

#include <QHostAddress>
#include <functional>

namespace hall {

// Looks up the host's first IPv4 address without blocking. `done` gets a null address if there is none, and is not
// called if `owner` is gone by then.
void ResolveHost(const QString& host, QObject* owner, const std::function<void(const QHostAddress&)>& done);

}  // namespace hall
