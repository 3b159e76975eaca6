#include "hall/ui/updater.h"

#include "platform/process.h"

namespace hall {

void StartUpdater(const QString& argument) {
  platform::StartProgram(".", "DownLoad\\DownLoad.exe", argument.isEmpty() ? QStringList() : QStringList(argument));
}

}  // namespace hall
