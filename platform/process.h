#pragma once

#include <QStringList>
#include <optional>

namespace platform {

// Starts the program `name` (see ResolveProgram) with `folder` as its current directory, and returns its process id.
// It outlives the caller. No shell is involved, so the arguments arrive exactly as they are.
std::optional<qint64> StartProgram(const QString& folder, const QString& name, const QStringList& arguments = {});

}  // namespace platform
