#include "demo/DemoStatisticsCharts.h"

#include "core/Exception.h"

#include <sqlite3.h>

#include <QString>
#include <QStringList>

namespace {

// The n-th charge (by booking and charge number) of MAIN's active
// felony charges, as the condition of an UPDATE of JBCHARGE.
QString NthActiveCharge(int n) {
  return QStringLiteral(
             "UNIQUEKEY = (SELECT G.UNIQUEKEY FROM JBCHARGE G JOIN JAILBOOK J ON J.BOOKNO = "
             "G.BOOKNO WHERE J.FACICODE = 'MAIN' AND J.NAMERELEAS = 0 AND G.ACL = 'F' ORDER BY "
             "G.BOOKNO, G.CHARGENO LIMIT 1 OFFSET %1)")
      .arg(n);
}

// The n-th case (by booking and case number) of MAIN's active bookings.
QString NthActiveCase(int n) {
  return QStringLiteral(
             "UNIQUEKEY = (SELECT C.UNIQUEKEY FROM JBCASE C JOIN JAILBOOK J ON J.BOOKNO = C.BOOKNO "
             "WHERE J.FACICODE = 'MAIN' AND J.NAMERELEAS = 0 ORDER BY C.BOOKNO, C.CASENO LIMIT 1 "
             "OFFSET %1)")
      .arg(n);
}

QString Statements() {
  QStringList sql;
  const char* groups[] = {"''", "''", "NULL", "NULL", "'39999'", "'39999'"};
  for (int i = 0; i < 6; ++i)
    sql << QStringLiteral("UPDATE JBCHARGE SET GROUPID = %1 WHERE %2;")
               .arg(QString::fromLatin1(groups[i]), NthActiveCharge(i * 7));
  const char* judges[] = {
      "''",  "'   '", "'Judge Ruth Calloway'", "'JUDGE RUTH CALLOWAY'", "'JUDGE BURKE & VANCE'",
      "NULL"};
  for (int i = 0; i < 6; ++i)
    sql << QStringLiteral("UPDATE JBCASE SET BONJUDNAME = %1 WHERE %2;")
               .arg(QString::fromLatin1(judges[i]), NthActiveCase(i * 5 + 1));
  // Inmates neither adult nor juvenile, copied from the adults of the last
  // snapshot day.
  sql << QStringLiteral(
      "INSERT INTO JBDOCTOTALS (STATUS, STATUSDESC, JUVENILE, ADULT, SEX, RACE, SCANDATE, BOOKNO, "
      "UNIQUEKEY, CASE_LEVEL_TYPE) SELECT STATUS, STATUSDESC, 0, 0, SEX, RACE, SCANDATE, BOOKNO, "
      "'DEMOOTH' || substr(UNIQUEKEY, 8), CASE_LEVEL_TYPE FROM JBDOCTOTALS WHERE ADULT = 1 AND "
      "SCANDATE = (SELECT MAX(SCANDATE) FROM JBDOCTOTALS) AND BOOKNO IN (SELECT BOOKNO FROM "
      "JBDOCTOTALS WHERE ADULT = 1 GROUP BY BOOKNO ORDER BY BOOKNO LIMIT 4);");
  // The last day's snapshot taken in the afternoon.
  sql << QStringLiteral(
      "UPDATE JBDOCTOTALS SET SCANDATE = substr(SCANDATE, 1, 10) || ' 14:30:00' WHERE SCANDATE = "
      "(SELECT MAX(SCANDATE) FROM JBDOCTOTALS);");
  // Long stays: four to eight years before the latest booking.
  for (int years = 4; years <= 8; ++years)
    sql << QStringLiteral(
               "UPDATE JAILBOOK SET BOOKDATE = date((SELECT MAX(BOOKDATE) FROM JAILBOOK), "
               "'-%1 years') || ' 00:00:00' WHERE BOOKNO = (SELECT BOOKNO FROM JAILBOOK WHERE "
               "FACICODE = 'MAIN' AND NAMERELEAS = 0 ORDER BY BOOKNO LIMIT 1 OFFSET %2);")
               .arg(years)
               .arg(years * 3);
  return sql.join(QLatin1Char('\n'));
}

}  // namespace

void WriteDemoStatisticsCharts(sqlite3* db) {
  const QByteArray sql = Statements().toUtf8();
  char* error = nullptr;
  if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : "unknown error");
    sqlite3_free(error);
    throw EDatabaseError(QStringLiteral("Demo statistics and charts: ") + message);
  }
}
