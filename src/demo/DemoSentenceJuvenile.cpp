#include "demo/DemoSentenceJuvenile.h"

#include "core/Exception.h"

#include <sqlite3.h>

#include <QString>

namespace {

// The first active adult of MAIN with cases, by number, held for the state.
const char* const kDocInmate =
    "UPDATE JAILBOOK SET DOC = 1, NAMERELEAS = NULL WHERE BOOKNO = (SELECT MIN(J.BOOKNO) FROM "
    "JAILBOOK J WHERE J.FACICODE = 'MAIN' AND J.ADULT = 1 AND J.NAMERELEAS = 0 AND EXISTS (SELECT "
    "1 FROM JBCASE C WHERE C.BOOKNO = J.BOOKNO));";

// The last active adult of MAIN, by number, never reclassified.
const char* const kNeverReclassified =
    "UPDATE JAILBOOK SET LASTRECLASSDATE = NULL, NAMERELEAS = NULL WHERE BOOKNO = (SELECT "
    "MAX(J.BOOKNO) FROM JAILBOOK J WHERE J.FACICODE = 'MAIN' AND J.ADULT = 1 AND J.NAMERELEAS = "
    "0);";

// The latest released adult of MAIN booked at least 20 days before the
// latest booking: a public record, the person an officer.
const char* const kOfficer =
    "CREATE TEMP TABLE DemoOfficer AS SELECT H.BOOKNO, H.ECSOID FROM JBHISTO H WHERE H.FACICODE "
    "= 'MAIN' AND H.ADULT = 1 AND H.ECSOID IN (SELECT ECSOID FROM MNI) AND H.BOOKDATE < (SELECT "
    "date(MAX(BOOKDATE), '-20 days') FROM JAILBOOK) ORDER BY H.BOOKDATE DESC, H.BOOKNO LIMIT 1;"
    "UPDATE JBHISTO SET PublicRecord = 1 WHERE BOOKNO IN (SELECT BOOKNO FROM DemoOfficer);"
    "UPDATE MNI SET I_LEO = 1 WHERE ECSOID IN (SELECT ECSOID FROM DemoOfficer);"
    "DROP TABLE DemoOfficer;";

// The last two released juveniles of MAIN with charges, by release day.
const char* const kJuvenileCharges =
    "CREATE TEMP TABLE DemoJuveniles AS SELECT H.BOOKNO FROM JBHISTO H WHERE H.FACICODE = "
    "'MAIN' AND H.JUVENILE = 1 AND H.NAMERELEAS = 1 AND EXISTS (SELECT 1 FROM JBCHARGE G WHERE "
    "G.BOOKNO = H.BOOKNO) ORDER BY H.RELDATE DESC, H.BOOKNO LIMIT 2;"
    "UPDATE JBCHARGE SET DV = 1 WHERE rowid = (SELECT MIN(G.rowid) FROM JBCHARGE G WHERE "
    "G.BOOKNO = (SELECT MIN(BOOKNO) FROM DemoJuveniles));"
    "UPDATE JBCHARGE SET FSDESC = NULL WHERE rowid = (SELECT MIN(G.rowid) FROM JBCHARGE G WHERE "
    "G.BOOKNO = (SELECT MAX(BOOKNO) FROM DemoJuveniles));"
    "DROP TABLE DemoJuveniles;";

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : "unknown error");
    sqlite3_free(error);
    throw EDatabaseError(QStringLiteral("Demo sentence and juvenile cases: ") + message);
  }
}

}  // namespace

void WriteDemoSentenceJuvenileCases(sqlite3* db) {
  for (const char* sql : {kDocInmate, kNeverReclassified, kOfficer, kJuvenileCharges})
    Exec(db, sql);
}
