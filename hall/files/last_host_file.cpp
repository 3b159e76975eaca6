#include "hall/files/last_host_file.h"

#include "hall/files/line_reader.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace hall {
namespace {

QString Path() { return platform::ProgramFile("kqcli.ini"); }

}  // namespace

QString LastHostFile::Load() {
  std::optional<LineReader> file = LineReader::Open(Path());
  return file ? file->ReadText() : QString();
}

bool LastHostFile::Save(const QString& host) { return platform::WriteTextFile(Path(), TextLine(host)); }

}  // namespace hall
