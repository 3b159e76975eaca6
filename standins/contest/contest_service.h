#pragma once

#include <QTcpServer>

namespace standins {

// The web service that the tile-matching game asks where to find opponents. It sends everyone to the shipped rooms.
class ContestService : public QTcpServer {
 public:
  ContestService();
};

}  // namespace standins
