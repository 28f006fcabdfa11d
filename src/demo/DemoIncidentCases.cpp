#include "demo/DemoIncidentCases.h"

#include "core/Exception.h"

#include <sqlite3.h>

#include <QString>

namespace {

// The approved incidents of MAIN, numbered in incident order.
const char* const kCandidates =
    "CREATE TEMP TABLE DemoIncidentPick AS SELECT INCIDENTNO, ROW_NUMBER() OVER (ORDER BY "
    "INCIDENTNO) AS N FROM JBINCIDE WHERE FACICODE = 'MAIN' AND COMPLETED = 1;";

// The first: no persons, one charge of its own.
const char* const kWithoutPersons =
    "DELETE FROM JBINCPER WHERE INCIDENTNO = (SELECT INCIDENTNO FROM DemoIncidentPick WHERE N = "
    "1);"
    "DELETE FROM JBINCCHG WHERE INCIDENTNO = (SELECT INCIDENTNO FROM DemoIncidentPick WHERE N = "
    "1);"
    "INSERT INTO JBINCCHG (INCIDENTNO, TYPEOFCHARGE, SHORTDESCRIPTION, COMMENTS, PENALTY, "
    "UNIQUEKEY) SELECT INCIDENTNO, 'ADMINISTRATIVE', 'DESTRUCTION OF PROPERTY', 'Sprinkler head "
    "broken; no inmate identified.', 'WRITTEN WARNING', 'DEMOINCCHG000000000001' FROM "
    "DemoIncidentPick WHERE N = 1;";

// The second: no narratives.
const char* const kWithoutNarratives =
    "DELETE FROM JBINC_NAR WHERE INCIDENTNO = (SELECT INCIDENTNO FROM DemoIncidentPick WHERE N = "
    "2);";

// The third (the second in a small demo): its persons replaced by two of
// one last name.
const char* const kSameLastName =
    "DELETE FROM DemoIncidentPick WHERE N <> (SELECT MAX(N) FROM DemoIncidentPick WHERE N <= 3) "
    "OR N < 2;"
    "DELETE FROM JBINCPER WHERE INCIDENTNO IN (SELECT INCIDENTNO FROM DemoIncidentPick);"
    "INSERT INTO JBINCPER (INCIDENTNO, LNAME, FNAME, MNAME, PERECSOID, PERSONTYPE, ST_DATE, "
    "ST_TIME, STATEMENT, HAIR, EYES, SEX, RACE, HEIGHT, WEIGHT, UNIQUEKEY) SELECT P.INCIDENTNO, "
    "'HOLLOWAY', F.FNAME, F.MNAME, F.ECSOID, F.KIND, I.REPTONDATE, I.REPORTONTIME, NULL, 'BRO', "
    "'BLU', 'M', 'W', '511', '180', F.KEY FROM DemoIncidentPick P JOIN JBINCIDE I ON "
    "I.INCIDENTNO = P.INCIDENTNO, (SELECT 'MARCUS' AS FNAME, 'J' AS MNAME, 'DEMOINC0001' AS "
    "ECSOID, 'SUSPECT' AS KIND, 'DEMOINCPER000000000001' AS KEY UNION ALL SELECT 'DWAYNE', NULL, "
    "'DEMOINC0002', 'VICTIM', 'DEMOINCPER000000000002') F;"
    "DROP TABLE DemoIncidentPick;";

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : "unknown error");
    sqlite3_free(error);
    throw EDatabaseError(QStringLiteral("Demo incident cases: ") + message);
  }
}

}  // namespace

void WriteDemoIncidentCases(sqlite3* db) {
  for (const char* step : {kCandidates, kWithoutPersons, kWithoutNarratives, kSameLastName})
    Exec(db, step);
}
