#pragma once

#include <QString>
#include <array>

namespace hall {

struct Account {
  QString name;
  QString password;  // Empty for a guest.

  bool operator==(const Account&) const = default;
};

// The last ten logins, newest first, kept in user.dat in the program folder. Passwords are stored protected.
struct RememberedUsers {
  static RememberedUsers Load();

  // Writes the file with `login` at the head of this list, which itself stays as it is.
  bool SaveWith(const Account& login, bool rememberPassword) const;

  // Empty for a name that is not in the list.
  QString PasswordOf(const QString& name) const;

  bool remembersPasswords = false;
  std::array<Account, 10> entries;  // Unused ones are empty.
};

}  // namespace hall
