#include "boxpush/ui/built_in_levels.h"

#include "platform/files.h"

namespace boxpush {

std::string LevelText() { return platform::ReadFile(":/boxpush/levels.txt").value().toStdString(); }

}  // namespace boxpush
