#include "tests/support/scratch_folder.h"

#include <QDir>
#include <filesystem>

#include "platform/paths.h"

namespace support {

ScratchFolder::ScratchFolder(const QString& original)
    : m_folder(QDir::temp().filePath("岚川 XXXXXX")), m_previousDirectory(QDir::currentPath()) {
  if (!original.isEmpty()) {
    std::filesystem::copy(original.toStdString(), Path().toStdString(), std::filesystem::copy_options::recursive);
  }
  QDir::setCurrent(Path());
  platform::SetProgramFolder(Path());
  for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"}) qputenv(name, Path().toUtf8());
}

ScratchFolder::~ScratchFolder() {
  platform::SetProgramFolder({});
  QDir::setCurrent(m_previousDirectory);
}

QString ScratchFolder::Path(const QString& name) const { return QDir::cleanPath(m_folder.filePath(name)); }

}  // namespace support
