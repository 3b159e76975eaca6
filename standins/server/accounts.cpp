#include "standins/server/accounts.h"

#include <sodium.h>

#include <QFile>
#include <QJsonDocument>
#include <array>

#include "platform/files.h"

namespace standins {
namespace {

std::optional<QString> Hash(const std::string& password) {
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return std::nullopt;
  }
  return QString::fromLatin1(hash.data());
}

}  // namespace

Accounts::Accounts(QString path) : m_path(std::move(path)) {
  if (sodium_init() < 0) qFatal("libsodium cannot start");
  const QJsonDocument document = QJsonDocument::fromJson(platform::ReadFile(m_path).value_or(""));
  m_accounts = document.object();
  m_isDamaged = QFile::exists(m_path) && !document.isObject();
  if (m_isDamaged) qWarning("Cannot read %s: only guests can log in", qPrintable(m_path));
}

std::optional<Profile> Accounts::Open(const QString& name, const std::string& password) const {
  const QJsonValue account = m_accounts.value(name);
  const QByteArray hash = account["hash"].toString().toLatin1();
  if (crypto_pwhash_str_verify(hash.constData(), password.data(), password.size()) != 0) return std::nullopt;
  return Profile{account["nickname"].toString(), account["male"].toBool(), account["email"].toString(),
                 account["mayKick"].toBool()};
}

std::optional<Profile> Accounts::Create(const QString& name, const std::string& password) {
  const Profile profile{.nickname = name, .mayKick = m_accounts.isEmpty()};
  return Store(name, password, profile) ? std::optional(profile) : std::nullopt;
}

bool Accounts::Store(const QString& name, const std::string& password, const Profile& profile) {
  const std::optional<QString> hash = Hash(password);
  if (m_isDamaged || !hash) return false;
  QJsonObject accounts = m_accounts;
  accounts[name] = QJsonObject{{"hash", *hash},
                               {"nickname", profile.nickname},
                               {"male", profile.isMale},
                               {"email", profile.email},
                               {"mayKick", profile.mayKick}};
  if (!platform::RewritePrivateFile(m_path, QJsonDocument(accounts).toJson())) return false;
  m_accounts = accounts;
  return true;
}

}  // namespace standins
