#include "data/sqlite/server/ServerSuiteRoutines.h"

#include "data/sqlite/SqliteConnectionHooks.h"
#include "data/sqlite/SqliteProcedures.h"
#include "data/sqlite/server/ServerDailyPopulation.h"
#include "data/sqlite/server/ServerDocSummary.h"
#include "data/sqlite/server/ServerSuiteFunctionGroups.h"

#include <mutex>

void RegisterEmbeddedSuiteRoutines() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Parameters in the order the suite's database declares them.
    RegisterSqliteProcedure(
        QStringLiteral("kssp_UpdateDailyPopulation"),
        {QStringLiteral("FaciCode"), QStringLiteral("StartDate"), QStringLiteral("StopDate")},
        KsspUpdateDailyPopulation);
    RegisterSqliteProcedure(QStringLiteral("spks_jbDocSummary"),
                            {QStringLiteral("RptBeginingDate"), QStringLiteral("RptEndingDate"),
                             QStringLiteral("Agency"), QStringLiteral("FacilityIds")},
                            SpksJbDocSummary);
    RegisterSqliteOpenHook(RegisterServerSuiteFunctions);
  });
}

void RegisterServerSuiteFunctions(sqlite3* db) {
  RegisterServerLookupFunctions(db);
  RegisterServerValueFunctions(db);
  RegisterServerCheckInOutFunctions(db);
}
