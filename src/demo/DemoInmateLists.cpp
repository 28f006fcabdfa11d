#include "demo/DemoInmateLists.h"

#include "core/Exception.h"

#include <sqlite3.h>

#include <QString>

namespace {

// Bookings are picked by number, so the demo stays the same from run to run.
const char* const kStatements[] = {
    // The six latest released bookings of MAIN were weekenders.
    "UPDATE JBHISTO SET WEEKENER = 1, CLASSCODE = 'WEEK' WHERE BOOKNO IN (SELECT BOOKNO FROM "
    "JBHISTO WHERE FACICODE = 'MAIN' ORDER BY BOOKDATE DESC, BOOKNO DESC LIMIT 6);",
    // The latest check-out of MAIN's last absent inmate gives a reason no
    // longer configured.
    "UPDATE CheckInOut SET CheckOutReasonCode = 99 WHERE CheckInOutId = (SELECT c.CheckInOutId "
    "FROM CheckInOut c JOIN JAILBOOK j ON j.BOOKNO = c.BookNo WHERE j.FACICODE = 'MAIN' AND "
    "j.NAMERELEAS = 1 AND c.CheckOutTime IS NOT NULL ORDER BY j.BOOKNO DESC, c.CheckOutTime "
    "DESC LIMIT 1);",
    // MAIN's first active inmate by number has three requirements, open-ended.
    "INSERT INTO JBSpecialRequirements (FK_JBUniqueKey, FK_SRUniqueKey, Comments, UniqueKey) "
    "SELECT j.UNIQUEKEY, r.UniqueKey, 'Demo: three requirements', 'DEMOJBSR3' || r.UniqueKey "
    "FROM (SELECT UNIQUEKEY FROM JAILBOOK WHERE FACICODE = 'MAIN' AND NAMERELEAS = 0 AND "
    "CELLKEY IS NOT NULL ORDER BY BOOKNO LIMIT 1) j, CfgSpecialRequirements r WHERE r.UniqueKey "
    "IN ('DEMOSREQ00000000000001', 'DEMOSREQ00000000000002', 'DEMOSREQ00000000000004');",
    // MAIN's second active inmate loses his cell and needs protective custody.
    "UPDATE JAILBOOK SET CELLKEY = NULL, CELLNO = NULL, BED = NULL WHERE BOOKNO = (SELECT BOOKNO "
    "FROM JAILBOOK WHERE FACICODE = 'MAIN' AND NAMERELEAS = 0 AND CELLKEY IS NOT NULL ORDER BY "
    "BOOKNO LIMIT 1 OFFSET 1);",
    "INSERT INTO JBSpecialRequirements (FK_JBUniqueKey, FK_SRUniqueKey, StartDate, Comments, "
    "UniqueKey) SELECT UNIQUEKEY, 'DEMOSREQ00000000000003', BOOKDATE, 'Demo: no cell', "
    "'DEMOJBSRNOCELL' FROM JAILBOOK WHERE FACICODE = 'MAIN' AND NAMERELEAS = 0 AND CELLKEY IS "
    "NULL ORDER BY BOOKNO LIMIT 1;",
    // MAIN's last inmate on hold has no cases.
    "CREATE TEMP TABLE DemoHoldNoCase AS SELECT BOOKNO FROM JAILBOOK WHERE FACICODE = 'MAIN' AND "
    "NAMERELEAS = 0 AND HOLD = 1 ORDER BY BOOKNO DESC LIMIT 1;",
    "DELETE FROM JBCHARGE WHERE BOOKNO IN (SELECT BOOKNO FROM DemoHoldNoCase);",
    "DELETE FROM JBCASE WHERE BOOKNO IN (SELECT BOOKNO FROM DemoHoldNoCase);",
    "DROP TABLE DemoHoldNoCase;",
    // The last work-release inmate has no type.
    "UPDATE JAILBOOK SET WORKRELTYPE = NULL WHERE BOOKNO = (SELECT MAX(BOOKNO) FROM JAILBOOK "
    "WHERE WORKRELEASE = 1 AND NAMERELEAS = 0);",
};

}  // namespace

void WriteDemoInmateListCases(sqlite3* db) {
  for (const char* sql : kStatements) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      const QString message = QString::fromUtf8(error ? error : "unknown error");
      sqlite3_free(error);
      throw Exception(QStringLiteral("Demo inmate list cases: ") + message);
    }
  }
}
