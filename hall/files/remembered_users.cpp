#include "hall/files/remembered_users.h"

#include <algorithm>

#include "hall/files/line_reader.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace hall {
namespace {

QString Path() { return platform::ProgramFile("user.dat"); }

}  // namespace

RememberedUsers RememberedUsers::Load() {
  RememberedUsers users;
  std::optional<LineReader> file = LineReader::Open(Path());
  if (!file) return users;

  users.remembersPasswords = file->ReadLine().starts_with('0');
  // Reading on past the end of a short file would offer its last password as a name.
  for (Account& entry : users.entries) {
    if (!file->AtEnd()) entry.name = file->ReadText();
    if (!file->AtEnd()) entry.password = file->ReadPassword();
  }
  return users;
}

bool RememberedUsers::SaveWith(const Account& login, bool rememberPassword) const {
  std::string text = TextLine(rememberPassword ? "0" : "1");
  text += TextLine(login.name) + PasswordLine(rememberPassword ? login.password : QString());
  for (const Account& entry : entries) {
    if (entry.name != login.name) text += TextLine(entry.name) + PasswordLine(entry.password);
  }
  return platform::WriteTextFile(Path(), text);
}

QString RememberedUsers::PasswordOf(const QString& name) const {
  const auto* entry = std::ranges::find(entries, name, &Account::name);
  return entry == entries.end() ? QString() : entry->password;
}

}  // namespace hall
