#include "hall/files/proxy_settings.h"

#include "hall/files/line_reader.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace hall {
namespace {

QString Path() { return platform::ProgramFile("proxy.cfg"); }

QString Field(const QString& text) { return platform::CutToGbkBytes(text, LineReader::kLongestField); }

ProxyType TypeFromNumber(int number) {
  const auto type = static_cast<ProxyType>(number);
  return type == ProxyType::Socks4 || type == ProxyType::Socks5 ? type : ProxyType::None;
}

}  // namespace

ProxySettings ProxySettings::Load() {
  std::optional<LineReader> file = LineReader::Open(Path());
  if (!file) return {};
  return {.type = TypeFromNumber(file->ReadNumber()),
          .host = Field(file->ReadText()),
          .port = file->ReadNumber(),
          .user = Field(file->ReadText()),
          .password = Field(file->ReadPassword())};
}

bool ProxySettings::Save() const {
  return platform::WriteTextFile(Path(), TextLine(QString::number(static_cast<int>(type))) + TextLine(Field(host)) +
                                             TextLine(QString::number(port)) + TextLine(Field(user)) +
                                             PasswordLine(Field(password)));
}

}  // namespace hall
