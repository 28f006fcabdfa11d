#include "demo/DemoPropertyStorage.h"

#include "core/Exception.h"

#include <sqlite3.h>

#include <QString>

namespace {

// Owners are numbered per location in booking-number order, so the demo
// stays the same from run to run; owner n gets the container "BIN n".
const char* const kStatements[] = {
    "CREATE TEMP TABLE DemoStorageOwner AS SELECT BOOKNO, LOCKEY, ROW_NUMBER() OVER (PARTITION "
    "BY LOCKEY ORDER BY BOOKNO) AS n FROM (SELECT DISTINCT i.BOOKNO, c.LOCKEY FROM JBPITEMS i "
    "JOIN CFGPROPC c ON c.CONTAINERID = i.CONTAINERID WHERE i.RELEASE = 0)",
    "CREATE INDEX temp.IX_DemoStorageOwner ON DemoStorageOwner (BOOKNO, LOCKEY)",
    // Every location gets the containers its owners need and three more.
    "CREATE TEMP TABLE DemoStorageNeed AS WITH RECURSIVE need(LOCKEY, LOCATIONCODE, k, last) AS "
    "(SELECT l.LOCKEY, l.LOCATIONCODE, (SELECT COUNT(*) FROM CFGPROPC c WHERE c.LOCKEY = "
    "l.LOCKEY) + 1, COALESCE((SELECT MAX(n) FROM DemoStorageOwner o WHERE o.LOCKEY = l.LOCKEY), "
    "0) + 3 FROM CFGPROPL l UNION ALL SELECT LOCKEY, LOCATIONCODE, k + 1, last FROM need WHERE k "
    "< last) SELECT LOCKEY, LOCATIONCODE, k FROM need WHERE k <= last",
    "CREATE TEMP TABLE DemoStorageBase AS SELECT COALESCE(MAX(CONTAINERID), 0) AS base FROM "
    "CFGPROPC",
    "INSERT INTO CFGPROPC (CONTAINERID, LOCKEY, LOCATIONCODE, CONTAINER, AVAILABLE, UNIQUEKEY) "
    "SELECT b.base + ROW_NUMBER() OVER (ORDER BY n.LOCKEY, n.k), n.LOCKEY, n.LOCATIONCODE, "
    "'BIN ' || printf('%03d', n.k), 1, 'DEMOPROPC' || printf('%013d', b.base + ROW_NUMBER() "
    "OVER (ORDER BY n.LOCKEY, n.k)) FROM DemoStorageNeed n, DemoStorageBase b",
    "UPDATE JBPITEMS SET CONTAINERID = (SELECT c.CONTAINERID FROM DemoStorageOwner o JOIN "
    "CFGPROPC c ON c.LOCKEY = o.LOCKEY AND c.CONTAINER = 'BIN ' || printf('%03d', o.n) WHERE "
    "o.BOOKNO = JBPITEMS.BOOKNO AND o.LOCKEY = (SELECT x.LOCKEY FROM CFGPROPC x WHERE "
    "x.CONTAINERID = JBPITEMS.CONTAINERID)), LOCATION = (SELECT 'BIN ' || printf('%03d', o.n) "
    "FROM DemoStorageOwner o WHERE o.BOOKNO = JBPITEMS.BOOKNO AND o.LOCKEY = (SELECT x.LOCKEY "
    "FROM CFGPROPC x WHERE x.CONTAINERID = JBPITEMS.CONTAINERID)) WHERE RELEASE = 0",
    "UPDATE CFGPROPL SET ALLOW = (SELECT COUNT(*) FROM CFGPROPC c WHERE c.LOCKEY = "
    "CFGPROPL.LOCKEY), ONLOC = (SELECT COUNT(*) FROM CFGPROPC c WHERE c.LOCKEY = CFGPROPL.LOCKEY)",
    "DROP TABLE DemoStorageOwner",
    "DROP TABLE DemoStorageNeed",
    "DROP TABLE DemoStorageBase",
};

}  // namespace

void WriteDemoPropertyStorage(sqlite3* db) {
  for (const char* sql : kStatements) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      const QString message = QString::fromUtf8(error ? error : "unknown error");
      sqlite3_free(error);
      throw Exception(QStringLiteral("Demo property storage: ") + message);
    }
  }
}
