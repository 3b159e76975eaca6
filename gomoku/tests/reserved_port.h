#pragma once

#include <QTcpSocket>

namespace gomoku {

// A free TCP port that no other test can be given while this object lives. Connections to it are refused until a server
// that is told its number listens there.
class ReservedPort {
 public:
  ReservedPort() { m_holder.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::ReuseAddressHint); }

  quint16 Number() const { return m_holder.localPort(); }
  QByteArray Text() const { return QByteArray::number(Number()); }

 private:
  QTcpSocket m_holder;
};

}  // namespace gomoku
