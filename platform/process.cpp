#include "platform/process.h"

#include <QProcess>

#include "platform/paths.h"

namespace platform {

std::optional<qint64> StartProgram(const QString& folder, const QString& name, const QStringList& arguments) {
  const QString directory = ResolvePath(folder);
  const QString program = ResolveProgram(name, directory);
  qint64 processId = 0;
  if (program.isEmpty() || !QProcess::startDetached(program, arguments, directory, &processId)) return std::nullopt;
  return processId;
}

}  // namespace platform
