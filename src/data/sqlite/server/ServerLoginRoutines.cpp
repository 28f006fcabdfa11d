#include "data/sqlite/server/ServerLoginRoutines.h"

#include "data/sqlite/SqliteConnectionHooks.h"
#include "data/sqlite/SqliteProcedures.h"
#include "data/sqlite/server/ServerLoginPasswords.h"
#include "data/sqlite/server/ServerLoginProcedures.h"

#include <mutex>

void RegisterEmbeddedLoginRoutines() {
  static std::once_flag once;
  std::call_once(once, [] {
    InitServerLoginCrypto();
    // Parameters in the order the suite's database declares them.
    RegisterSqliteProcedure(QStringLiteral("kssp_Login"),
                            {QStringLiteral("UserName"), QStringLiteral("Password"),
                             QStringLiteral("PasswordExpired"), QStringLiteral("ErrorMessage"),
                             QStringLiteral("PrimaryLogin"), QStringLiteral("ModuleName"),
                             QStringLiteral("ModuleVersion"), QStringLiteral("LoginSessionKey")},
                            KsspLogin);
    RegisterSqliteProcedure(QStringLiteral("kssp_Logout"), {QStringLiteral("LoginSessionKey")},
                            KsspLogout);
    RegisterSqliteProcedure(QStringLiteral("kssp_WriteLoginHistory"),
                            {QStringLiteral("UserName"), QStringLiteral("Success"),
                             QStringLiteral("PrimaryLogin"), QStringLiteral("ModuleName"),
                             QStringLiteral("ModuleVersion"), QStringLiteral("LoginSessionKey")},
                            KsspWriteLoginHistory);
    RegisterSqliteProcedure(
        QStringLiteral("kssp_CheckPasswordStrength"),
        {QStringLiteral("UserName"), QStringLiteral("Password"), QStringLiteral("ErrorMessage")},
        KsspCheckPasswordStrength);
    RegisterSqliteOpenHook(RegisterServerLoginFunctions);
  });
}
