#include "demo/DemoMedicalCases.h"

#include "core/Exception.h"

#include <sqlite3.h>

#include <QString>

namespace {

// Bookings of `table` with doses dispensed, those of facility MAIN (where
// the demo user works) first, by number; `skip` of them first passed over
// so the cases fall on different bookings.
QString DosedBookings(const char* table, int skip, int take) {
  return QStringLiteral(
             "SELECT B.BOOKNO FROM %1 B WHERE EXISTS (SELECT 1 FROM JBMDLOG D WHERE D.BOOKNO = "
             "B.BOOKNO) ORDER BY CASE WHEN B.FACICODE = 'MAIN' THEN 0 ELSE 1 END, B.BOOKNO LIMIT "
             "%2 OFFSET %3")
      .arg(QLatin1String(table))
      .arg(take)
      .arg(skip);
}

// The prescription given a second one at its visit: the first one, by
// number, of an active booking of MAIN that has doses. The new rows' keys
// are the copied rows' with a first character the demo's keys never use,
// so that a seed always gives the same file.
const char* const kSecondPrescription =
    "CREATE TEMP TABLE DemoSecondRx AS SELECT P.BOOKNO, P.[MEDVISIT NO] AS VISITNO, "
    "P.PRESCRPTNO, P.PRESCRIPDATE, P.PRESCRIPTIME, P.UNIQUEKEY FROM JBMEDS P JOIN JAILBOOK B ON "
    "B.BOOKNO = "
    "P.BOOKNO WHERE B.FACICODE = 'MAIN' AND (B.NAMERELEAS = 0 OR B.NAMERELEAS IS NULL) AND "
    "EXISTS (SELECT 1 FROM JBMDLOG D WHERE D.PRESCRPTNO = P.PRESCRPTNO) ORDER BY P.PRESCRPTNO "
    "LIMIT 1;"
    "INSERT INTO JBMEDS (BOOKNO, [MEDVISIT NO], PRESCRPTNO, PRESCRIPDATE, PRESCRIPTIME, "
    "[PRESCRIBED BY], PRESCRIPTOTAL, UNIQUEKEY) SELECT BOOKNO, VISITNO, PRESCRPTNO || 'B', "
    "PRESCRIPDATE, PRESCRIPTIME, 'DR. OKAFOR', 37.5, '~' || substr(UNIQUEKEY, 2) FROM "
    "DemoSecondRx;"
    "INSERT INTO JBPMITEM (BOOKNO, PRESCRPTNO, [MEDVISIT NO], PRESITEM_NO, MEDICATION_NAME, "
    "DATEFILLED, REFILLS, FILLEDBY, COST, UNIQUEKEY) SELECT BOOKNO, PRESCRPTNO || 'B', "
    "VISITNO, PRESCRPTNO || 'B-1', 'AMOXICILLIN 500MG', PRESCRIPDATE, 0, 'COUNTY PHARMACY', "
    "37.5, '~' || substr(UNIQUEKEY, 2) FROM DemoSecondRx;"
    "INSERT INTO JBMDLOG (BOOKNO, PRESCRPTNO, [MEDVISIT NO], PRESITEM_NO, DISPENSENO, DATEDISP, "
    "TIMEDISP, QTYDISP, DISP_BY, DISPCMTS, UNIQUEKEY) SELECT D.BOOKNO, R.PRESCRPTNO || 'B', "
    "R.VISITNO, R.PRESCRPTNO || 'B-1', D.DISPENSENO, D.DATEDISP, datetime(D.TIMEDISP, "
    "'+1 hour'), 2, D.DISP_BY, 'Given with food.', '~' || substr(D.UNIQUEKEY, 2) FROM JBMDLOG D "
    "JOIN DemoSecondRx R ON D.PRESCRPTNO = "
    "R.PRESCRPTNO AND D.PRESITEM_NO = R.PRESCRPTNO || '-1';"
    "DROP TABLE DemoSecondRx;";

void Exec(sqlite3* db, const QString& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : "unknown error");
    sqlite3_free(error);
    throw EDatabaseError(QStringLiteral("Demo medical cases: ") + message);
  }
}

}  // namespace

void WriteDemoMedicalCases(sqlite3* db) {
  Exec(db, QStringLiteral("UPDATE JAILBOOK SET MNAME = NULL WHERE BOOKNO IN (%1)")
               .arg(DosedBookings("JAILBOOK", 0, 2)));
  Exec(db, QStringLiteral("UPDATE JAILBOOK SET NAMERELEAS = NULL WHERE BOOKNO IN (%1)")
               .arg(DosedBookings("JAILBOOK", 2, 2)));
  Exec(db, QStringLiteral("UPDATE JBHISTO SET NAMERELEAS = NULL WHERE BOOKNO IN (%1)")
               .arg(DosedBookings("JBHISTO", 0, 3)));
  Exec(db, QString::fromLatin1(kSecondPrescription));
}
