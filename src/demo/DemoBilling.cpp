#include "demo/DemoBilling.h"

#include "core/Exception.h"

#include <sqlite3.h>

#include <QString>

namespace {

// Dates count from the latest booking, so the demo is the same from run to
// run on one day and "last month" is the month before the demo's today.
#define DEMO_TODAY "(SELECT date(MAX(BOOKDATE)) FROM JAILBOOK)"
#define LAST_MONTH "date(" DEMO_TODAY ", 'start of month', '-1 month')"

// MAIN's active bookings of more than three months, by number.
#define HELD(n)                                                                             \
  "(SELECT BOOKNO FROM JAILBOOK WHERE FACICODE = 'MAIN' AND NAMERELEAS = 0 AND BOOKDATE < " \
  "date(" DEMO_TODAY ", 'start of month', '-3 month') ORDER BY BOOKNO LIMIT 1 OFFSET " #n ")"

// MAIN's released bookings of last year, by number from the latest.
#define RELEASED(n)                                                                      \
  "(SELECT BOOKNO FROM JBHISTO WHERE FACICODE = 'MAIN' AND BOOKDATE >= date(" DEMO_TODAY \
  ", '-1 year') ORDER BY BOOKNO DESC LIMIT 1 OFFSET " #n ")"

const char* const kStatements[] = {
    "UPDATE CFGAGNCY SET [BEGIN] = '2001-01-01 00:00:00' WHERE [PRIMARY] = 1;",
    "INSERT INTO CFGAGNCY (ORG_ABBREV, ORG, ORG_STATEA, [PRIMARY], UNIQUEKEY) VALUES ('B&T', "
    "'BAKER & TAYLOR COUNTY JAIL', 'FL', 0, 'DEMOAGCYBILLAMP000001');",
    "INSERT INTO AgencyBilling (AgencyFKey, ChargeFirstDay, ChargeLastDay, ChargeCheckOut, "
    "ChargeCheckIn, Amount, UniqueKey) VALUES ('DEMOAGCYBILLAMP000001', 0, 1, 0, 0, 61.2575, "
    "'DEMOAGBILLAMP0000001');",
    // Begins before last month and ends inside it.
    "INSERT INTO JURISDICTIONHISTORY (BookNo, JURISDICTION, STARTDATE, STARTTIME, ENDDATE, "
    "ENDTIME, UNIQUEKEY) SELECT " HELD(0) ", 'BAKER & TAYLOR COUNTY JAIL', date(" LAST_MONTH
                                          ", '-10 day'), '1899-12-30 08:00:00', date(" LAST_MONTH
                                          ", '+14 day'), "
                                          "'1899-12-30 17:00:00', 'DEMOJHBILL01';",
    // Begins inside last month and is still open.
    "INSERT INTO JURISDICTIONHISTORY (BookNo, JURISDICTION, STARTDATE, STARTTIME, UNIQUEKEY) "
    "SELECT " HELD(1) ", 'BAKER & TAYLOR COUNTY JAIL', date(" LAST_MONTH
                      ", '+4 day'), "
                      "'1899-12-30 09:30:00', 'DEMOJHBILL02';",
    // Open across the whole month, with a check-out from the 8th to the 10th.
    "INSERT INTO JURISDICTIONHISTORY (BookNo, JURISDICTION, STARTDATE, STARTTIME, UNIQUEKEY) "
    "SELECT " HELD(2) ", 'BAKER & TAYLOR COUNTY JAIL', date(" LAST_MONTH
                      ", '-1 month'), "
                      "'1899-12-30 10:00:00', 'DEMOJHBILL03';",
    "INSERT INTO CheckInOut (BookNo, CheckOutTime, CheckOutReasonCode, UNIQUEKEY) SELECT " HELD(
        2) ", datetime(" LAST_MONTH ", '+7 day', '+9 hour'), 1, 'DEMOCIOBILL01';",
    "INSERT INTO CheckInOut (BookNo, CheckInTime, CheckInReasonCode, UNIQUEKEY) SELECT " HELD(
        2) ", datetime(" LAST_MONTH ", '+9 day', '+15 hour'), 1, 'DEMOCIOBILL02';",
    // Names, dates and a status the SSN and SCAAP files must cope with.
    "UPDATE JBHISTO SET LNAME = '', FNAME = '', MNAME = '' WHERE BOOKNO = " RELEASED(20) ";",
    "UPDATE JBHISTO SET LNAME = 'O''NEIL-SMITH.(\"#$%^&*<>_=+?!@`/\\)', FNAME = 'JO-ANN' WHERE "
    "BOOKNO = " RELEASED(21) ";",
    "UPDATE JBHISTO SET LNAME = 'VANDERWESTHUIZEN-ABERNATHY' WHERE BOOKNO = " RELEASED(22) ";",
    "UPDATE JBHISTO SET DOB = NULL WHERE BOOKNO = " RELEASED(23) ";",
    "UPDATE JBHISTO SET INMATESTATUS = NULL WHERE BOOKNO = " RELEASED(24) ";",
    // Immigration numbers are nine characters.
    "UPDATE JAILBOOK SET INSNUMBER = substr(INSNUMBER, 1, 9) WHERE length(INSNUMBER) > 9;",
    "UPDATE JBHISTO SET INSNUMBER = substr(INSNUMBER, 1, 9) WHERE length(INSNUMBER) > 9;",
};

}  // namespace

void WriteDemoBilling(sqlite3* db) {
  for (const char* sql : kStatements) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      const QString message = QString::fromUtf8(error ? error : "unknown error");
      sqlite3_free(error);
      throw Exception(QStringLiteral("Demo billing: ") + message);
    }
  }
}
