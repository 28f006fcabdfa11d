#include "demo/DemoChargesRosters.h"

#include "core/Exception.h"

#include <sqlite3.h>

#include <QString>

namespace {

// The active adults of MAIN, by booking number.
#define ACTIVE_ADULTS                                                              \
  "SELECT J.BOOKNO FROM JAILBOOK J WHERE J.FACICODE = 'MAIN' AND J.ADULT = 1 AND " \
  "(J.NAMERELEAS = 0 OR J.NAMERELEAS IS NULL)"

// The last active adult of MAIN loses its cases.
const char* const kWithoutCases =
    "CREATE TEMP TABLE DemoNoCases AS " ACTIVE_ADULTS
    " ORDER BY J.BOOKNO DESC LIMIT 1;"
    "DELETE FROM JBCHARGE WHERE BOOKNO IN (SELECT BOOKNO FROM DemoNoCases);"
    "DELETE FROM JBCASE WHERE BOOKNO IN (SELECT BOOKNO FROM DemoNoCases);"
    "DROP TABLE DemoNoCases;";

// The first active adult of MAIN with two cases or more: its first two cases
// made the home agency's arrests, two and four days before the latest
// booking day.
const char* const kTwoArrestDays =
    "CREATE TEMP TABLE DemoArrests AS SELECT C.BOOKNO, C.CASENO, (SELECT COUNT(*) FROM JBCASE "
    "P WHERE P.BOOKNO = C.BOOKNO AND P.CASENO < C.CASENO) AS N FROM JBCASE C WHERE C.BOOKNO = "
    "(SELECT K.BOOKNO FROM JBCASE K WHERE K.BOOKNO IN (" ACTIVE_ADULTS
    ") GROUP BY K.BOOKNO "
    "HAVING COUNT(*) >= 2 ORDER BY K.BOOKNO LIMIT 1);"
    "UPDATE JBCASE SET AGENCY = 'MAIN', ARR_DATE = (SELECT datetime(date(MAX(BOOKDATE)), "
    "CASE D.N WHEN 0 THEN '-4 days' ELSE '-2 days' END) FROM JAILBOOK), ARR_TIME = "
    "'1899-12-30 14:30:00' FROM DemoArrests D WHERE D.BOOKNO = JBCASE.BOOKNO AND D.CASENO = "
    "JBCASE.CASENO AND D.N < 2;"
    "DROP TABLE DemoArrests;";

// The last charge of the first case of MAIN with two charges or more.
const char* const kLastChargeWithoutBond =
    "UPDATE JBCHARGE SET BONDCHARGEAMOUNT = NULL WHERE rowid = (SELECT G.rowid FROM JBCHARGE G "
    "WHERE G.BOOKNO = (SELECT H.BOOKNO FROM JBCHARGE H WHERE H.BOOKNO IN (" ACTIVE_ADULTS
    ") "
    "GROUP BY H.BOOKNO, H.CASENO HAVING COUNT(*) >= 2 ORDER BY H.BOOKNO, H.CASENO LIMIT 1) "
    "ORDER BY G.CASENO, G.CHARGENO DESC LIMIT 1);";

// A warrant of a type and a status no table lists, for the first wanted
// inmate of MAIN.
const char* const kUnlistedWarrant =
    "INSERT INTO ARREST (ARRESTNO, ECSOID, WARRANTNO, WARSTATUS, ARRESTTYPE, SERVEBY, "
    "REPORTDATE, REPORTTIME, UNIQUEKEY) SELECT 'WQ000001', J.ECSOID, 'UNLISTED-1', 'Q', 'Q', "
    "NULL, '2025-01-15 00:00:00', '1899-12-30 08:15:00', 'DEMOUNLISTEDWARRANT01' FROM JAILBOOK J "
    "JOIN MNI M ON M.ECSOID = J.ECSOID WHERE J.FACICODE = 'MAIN' AND M.WARACT = 1 AND "
    "(J.NAMERELEAS = 0 OR J.NAMERELEAS IS NULL) ORDER BY J.BOOKNO LIMIT 1;";

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : "unknown error");
    sqlite3_free(error);
    throw EDatabaseError(QStringLiteral("Demo charges and roster cases: ") + message);
  }
}

}  // namespace

void WriteDemoChargesRosterCases(sqlite3* db) {
  Exec(db, kWithoutCases);
  Exec(db, kTwoArrestDays);
  Exec(db, kLastChargeWithoutBond);
  Exec(db, kUnlistedWarrant);
}
