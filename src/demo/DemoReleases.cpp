#include "demo/DemoReleases.h"

#include "core/Exception.h"

#include <sqlite3.h>

#include <QString>

namespace {

// The first released adult of MAIN, by number, on the latest day on which
// at least three adults of MAIN were released.
const char* const kWithoutJurisdiction =
    "UPDATE JBHISTO SET JURISDICTION = NULL WHERE BOOKNO = (SELECT H.BOOKNO FROM JBHISTO H "
    "WHERE H.FACICODE = 'MAIN' AND H.NAMERELEAS = 1 AND H.ADULT = 1 AND H.RELDATE = (SELECT "
    "D.RELDATE FROM JBHISTO D WHERE D.FACICODE = 'MAIN' AND D.NAMERELEAS = 1 AND D.ADULT = 1 "
    "GROUP BY D.RELDATE HAVING COUNT(*) >= 3 ORDER BY D.RELDATE DESC LIMIT 1) ORDER BY H.BOOKNO "
    "LIMIT 1);";

// The last case, by number, of the first released booking of MAIN, by
// number, that has two cases or more, each with charges.
const char* const kCaseWithoutCharges =
    "CREATE TEMP TABLE DemoUnchargedCase AS SELECT C.BOOKNO, MAX(C.CASENO) AS CASENO FROM JBCASE "
    "C JOIN JBHISTO H ON H.BOOKNO = C.BOOKNO WHERE H.FACICODE = 'MAIN' AND H.NAMERELEAS = 1 AND "
    "EXISTS (SELECT 1 FROM JBCHARGE G WHERE G.BOOKNO = C.BOOKNO AND G.CASENO = C.CASENO) GROUP "
    "BY C.BOOKNO HAVING COUNT(*) >= 2 ORDER BY C.BOOKNO LIMIT 1;"
    "DELETE FROM JBCHARGE WHERE EXISTS (SELECT 1 FROM DemoUnchargedCase U WHERE U.BOOKNO = "
    "JBCHARGE.BOOKNO AND U.CASENO = JBCHARGE.CASENO);"
    "DROP TABLE DemoUnchargedCase;";

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : "unknown error");
    sqlite3_free(error);
    throw EDatabaseError(QStringLiteral("Demo release cases: ") + message);
  }
}

}  // namespace

void WriteDemoReleaseCases(sqlite3* db) {
  Exec(db, kWithoutJurisdiction);
  Exec(db, kCaseWithoutCharges);
}
