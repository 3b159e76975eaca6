// The SOCKS proxy checks passwords against the system's accounts. Preloaded into it, this gives it one account, "lan"
// with the password "open sesame", so that the tests need neither root nor a change to the system.

#include <crypt.h>
#include <shadow.h>

#include <cstring>

extern "C" spwd* getspnam(const char* name) {
  static crypt_data hashing;
  static spwd account;
  account.sp_pwdp = crypt_r("open sesame", "$6$lanchuan", &hashing);
  return std::strcmp(name, "lan") == 0 ? &account : nullptr;
}
