#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <string>

namespace standins {

struct Profile {
  QString nickname;
  bool isMale = true;
  QString email;
  bool mayKick = false;
};

// The server's accounts, in a JSON file that only its owner can read. Of a password only a hash is kept.
class Accounts {
 public:
  // A file that is there but makes no sense is left as it is, and so nothing can be stored.
  explicit Accounts(QString path);

  bool Has(const QString& name) const { return m_accounts.contains(name); }

  // Nothing unless the account exists and this is its password.
  std::optional<Profile> Open(const QString& name, const std::string& password) const;

  // The first account is the host's, who may kick. Nothing when the account cannot be stored.
  std::optional<Profile> Create(const QString& name, const std::string& password);

  // On failure the account stays as it was.
  [[nodiscard]] bool Store(const QString& name, const std::string& password, const Profile& profile);

 private:
  QString m_path;
  QJsonObject m_accounts;
  bool m_isDamaged = false;
};

}  // namespace standins
