#pragma once

#include <QString>

namespace platform {

// Tells a program whether this user is running it already. The lock lasts as long as the object or its process, however
// that ends, and is not passed on to programs that it starts.
class InstanceLock {
 public:
  explicit InstanceLock(const QString& name);
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  // False also when there is no place for the lock, so that the program can still run.
  bool IsHeldElsewhere() const { return m_heldElsewhere; }

 private:
  int m_file = -1;
  bool m_heldElsewhere = false;
};

}  // namespace platform
