#pragma once

#include "fixtures/ReportRunFixture.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/operations/MovesEntries.h"

#include <QDate>
#include <QStringList>

// The catalogue with the move family registered, on the report fixture's
// database, with the moves of facility MAIN on 03/05/2015 (D):
//
//   active   B1 ADAMS, AMY     cell A*1   one active tracking row (in at INTAKE)
//            B2 BAKER, BEN     cell empty two active tracking rows
//            B3 BAKER, BEN     cell B*2   one active tracking row (out to HOSPITAL)
//            B4 ANNEX, AL      the annex's inmate
//   released H1 HILL, HAL
//   moves    M1  B1 D 10:00:00 0/0 to COURT HOUSE, CIRCUIT court, first appearance
//            M2  B1 D 10:30:00 NULL/NULL, no destination, court, vehicle or comments
//            M3..M6 B1 D 10:15 closed or mixed: 1/0, 0/1, 0/NULL, NULL/0
//            M7  B2 D 09:00:00, M9 B2 D 11:00:59, M8 B3 D 10:00:00 (one name)
//            M11 B1 D 08:59:59, M12 B1 D 11:01:00 (outside 09:00-11:00)
//            M10 B1 unscheduled (SCHMOVDATE NULL)
//            M20 B4 D 10:00 at the annex; M30 H1 D 10:00 to COURT HOUSE, first appearance
//   today    T1 B1 first appearance today (date only) to JAIL, COUNTY court
//            T2 B2 first appearance today at 08:00 (a date with a time part)
class MovesFixture : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterMoves(Catalogue);
    AddBooking("JAILBOOK", "B1", "E1", "ADAMS", "AMY", "A*1");
    AddBooking("JAILBOOK", "B2", "E2", "BAKER", "BEN", "");
    AddBooking("JAILBOOK", "B3", "E3", "BAKER", "BEN", "B*2");
    AddBooking("JAILBOOK", "B4", "E4", "ANNEX", "AL", "X*1", "ANNEX ");
    AddBooking("JBHISTO", "H1", "E5", "HILL", "HAL", "C*1");
    AddMove("M1", "B1", kDay, "10:00:00", "0", "0", "'COURT HOUSE'", "'CIRCUIT'", 1);
    AddMove("M2", "B1", kDay, "10:30:00", "NULL", "NULL", "NULL", "NULL", 0);
    AddMove("M3", "B1", kDay, "10:15:00", "1", "0");
    AddMove("M4", "B1", kDay, "10:15:00", "0", "1");
    AddMove("M5", "B1", kDay, "10:15:00", "0", "NULL");
    AddMove("M6", "B1", kDay, "10:15:00", "NULL", "0");
    AddMove("M7", "B2", kDay, "09:00:00", "0", "0");
    AddMove("M9", "B2", kDay, "11:00:59", "0", "0");
    AddMove("M8", "B3", kDay, "10:00:00", "0", "0");
    AddMove("M11", "B1", kDay, "08:59:59", "0", "0");
    AddMove("M12", "B1", kDay, "11:01:00", "0", "0");
    AddMove("M10", "B1", nullptr, nullptr, "0", "0");
    AddMove("M20", "B4", kDay, "10:00:00", "0", "0", "'COURT HOUSE'", "'CIRCUIT'", 1, "ANNEX ");
    AddMove("M30", "H1", kDay, "10:00:00", "0", "0", "'COURT HOUSE'", "'CIRCUIT'", 1);
    const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
    AddMove("T1", "B1", today.constData(), "09:30:00", "0", "0", "'JAIL'", "'COUNTY'", 1);
    Exec(
        "INSERT INTO JBMOVE (BOOKNO, ECSOID, MOVENO, SCHMOVDATE, SCHMOVTIME, DEST, COURT, "
        "FIRSTAPPEAR, COMPLETE, CANCELED, FACICODE, FACILITY) VALUES ('B2', 'E2', 'T2', ?1 || "
        "' 08:00:00', '1899-12-30 08:00:00', 'JAIL', 'COUNTY', 1, 0, 0, 'MAIN', 'Main Jail')",
        {QString::fromLatin1(today)});
    Track("B1", 1, "INTAKE", "2015-03-04", "13:45:00");
    Track("B2", 1, "INTAKE", "2015-03-04", "13:45:00");
    Track("B2", 2, "COURT", "2015-03-04", "14:00:00");
    Track("B3", 2, "HOSPITAL", "2015-03-04", "15:30:00");
    Statements.clear();
  }

  static constexpr const char* kDay = "2015-03-05";

  void RunEntry(const QString& handler) { Run(Catalogue, handler); }

  void Window(const QString& from, const QString& to, const QString& fromTime,
              const QString& toTime) {
    Dialogs.SetAnswer(QStringLiteral("from"), from);
    Dialogs.SetAnswer(QStringLiteral("to"), to);
    Dialogs.SetAnswer(QStringLiteral("from-time"), fromTime);
    Dialogs.SetAnswer(QStringLiteral("to-time"), toTime);
  }

  void AddBooking(const char* table, const char* bookNo, const char* ecsoid, const char* last,
                  const char* first, const char* cell, const char* facility = "MAIN  ") {
    Exec(QStringLiteral("INSERT INTO %1 (BOOKNO, ECSOID, LNAME, FNAME, MNAME, TITLE, FACICODE, "
                        "FACILITY, CELLNO, NAMERELEAS) VALUES (?1, ?2, ?3, ?4, NULL, '', ?5, "
                        "'Main Jail', ?6, ?7)")
             .arg(QLatin1String(table)),
         {bookNo, ecsoid, last, first, facility, cell,
          QLatin1String(table) == QLatin1String("JBHISTO") ? 1 : 0});
  }

  // A move; `day` NULL leaves it unscheduled. Texts are SQL literals.
  void AddMove(const char* moveNo, const char* bookNo, const char* day, const char* time,
               const char* complete, const char* canceled, const char* dest = "'COURT HOUSE'",
               const char* court = "'CIRCUIT'", int firstAppear = 0,
               const char* facility = "MAIN") {
    const QString scheduled =
        day ? QStringLiteral("'%1 00:00:00'").arg(QLatin1String(day)) : QStringLiteral("NULL");
    const QString at =
        time ? QStringLiteral("'1899-12-30 %1'").arg(QLatin1String(time)) : QStringLiteral("NULL");
    const bool plain = QLatin1String(dest) != QLatin1String("NULL");
    Exec(QStringLiteral("INSERT INTO JBMOVE (BOOKNO, ECSOID, MOVENO, SCHMOVDATE, SCHMOVTIME, "
                        "[DATE], [TIME], DEST, COURT, JUDGE, CITY, STATE, VEHICLE, FIRSTAPPEAR, "
                        "TRANSREQ, COMPLETE, CANCELED, COMMENTS, FACICODE, FACILITY) VALUES "
                        "(?1, 'E', '%2', %3, %4, '2015-03-01 00:00:00', '1899-12-30 "
                        "07:15:00', %5, %6, %7, %7, %8, %7, %9, 1, %10, %11, %12, '%13', 'Main "
                        "Jail')")
             .arg(QLatin1String(moveNo), scheduled, at, QLatin1String(dest), QLatin1String(court),
                  plain ? QStringLiteral("'JUDY'") : QStringLiteral("NULL"),
                  plain ? QStringLiteral("'FL'") : QStringLiteral("NULL"))
             .arg(firstAppear)
             .arg(QLatin1String(complete), QLatin1String(canceled),
                  plain ? QStringLiteral("'Bring the file.'") : QStringLiteral("NULL"),
                  QLatin1String(facility)),
         {bookNo});
  }

  void Track(const char* bookNo, int status, const char* place, const char* day, const char* time) {
    Exec(
        "INSERT INTO INMATETRACKING (BookNo, Status, Active, Location, NextLocation, "
        "CheckInDate, CheckInTime, CheckOutDate, CheckOutTime) VALUES (?1, ?2, 1, ?3, ?3, ?4 || "
        "' 00:00:00', '1899-12-30 ' || ?5, ?4 || ' 00:00:00', '1899-12-30 ' || ?5)",
        {bookNo, status, place, day, time});
  }

  // How often `text` was printed.
  int Printed(const QString& text) const { return int(Output.AllTexts().count(text)); }

  TReportCatalogue Catalogue;
};
