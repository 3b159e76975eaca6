#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QString& ProgramFolderOverride() {
  static QString folder;
  return folder;
}

QString SpellingIn(const QDir& folder, const QString& name) {
  if (folder.exists(name)) return name;
  for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  }
  return name;
}

}  // namespace

QString ProgramFolder() {
  return ProgramFolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : ProgramFolderOverride();
}

void SetProgramFolder(const QString& folder) { ProgramFolderOverride() = folder; }

QString ResolvePath(const QString& path, const QString& folder) {
  QString wanted = QDir::cleanPath(QDir(folder).absoluteFilePath(QString(path).replace('\\', '/')));
  if (QFileInfo::exists(wanted) || wanted.startsWith(':')) return wanted;

  QString found = "/";
  for (const QString& name : wanted.split('/', Qt::SkipEmptyParts)) {
    const QDir parent(found);
    found = QDir::cleanPath(found + '/' + SpellingIn(parent, name));
  }
  return found;
}

QString ProgramFile(const QString& name) { return ResolvePath(name, ProgramFolder()); }

QString ResolveProgram(const QString& name, const QString& folder) {
  const QString suffix = ".exe";
  const QString stem = name.endsWith(suffix, Qt::CaseInsensitive) ? name.chopped(suffix.size()) : name;
  for (const QString& candidate : {stem, QString(stem + suffix)}) {
    const QFileInfo file(ResolvePath(candidate, folder));
    if (file.isFile() && file.isExecutable()) return file.filePath();
  }
  return {};
}

}  // namespace platform
