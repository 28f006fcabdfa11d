#pragma once

#include "fixtures/ReportRunFixture.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/inmates/RostersByDateEntries.h"

// The catalogue with the rosters by booking and arrest date registered, on
// the report fixture's database, with the bookings of facility MAIN around
// 03/01/2026 (D1) and 03/02/2026 (D2):
//
//   JAILBOOK A1 ADAMS, ANN   D1 10:00  NAMERELEAS 0
//                 case C1 agency MAIN, arrested D1 09:00: charges BURGLARY $100,
//                         TRESPASS (no amount)
//                 case C2 agency OTHER, arrested D2 09:30: charge THEFT $25
//                 case C3 agency MAIN, arrested D2 11:00: charge LOITERING $10
//            A2 BAKER, BOB   D1 12:00  NAMERELEAS NULL, no cases
//            A3 COLE, CY     D1 14:00  NAMERELEAS 1 (checked out)
//            A4 DUNN, DEE    D1 15:00  facility ANNEX
//   JBHISTO  H1 HILL, HAL    D1 10:00  (the start minute)
//            H2 IVES, IDA    D1 10:01
//            H3 JONES, JO    D2 08:59
//            H4 KING, KAY    D2 09:00  (the end minute)
class RostersByDateFixture : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterRostersByDate(Catalogue);
    AddBooking("JAILBOOK", "A1", "ADAMS", "ANN", "2026-03-01", "10:00", 0);
    AddBooking("JAILBOOK", "A2", "BAKER", "BOB", "2026-03-01", "12:00", QVariant());
    AddBooking("JAILBOOK", "A3", "COLE", "CY", "2026-03-01", "14:00", 1);
    AddBooking("JAILBOOK", "A4", "DUNN", "DEE", "2026-03-01", "15:00", 0, "ANNEX ");
    AddBooking("JBHISTO", "H1", "HILL", "HAL", "2026-03-01", "10:00", 1);
    AddBooking("JBHISTO", "H2", "IVES", "IDA", "2026-03-01", "10:01", 1);
    AddBooking("JBHISTO", "H3", "JONES", "JO", "2026-03-02", "08:59", 1);
    AddBooking("JBHISTO", "H4", "KING", "KAY", "2026-03-02", "09:00", 1);
    AddCase("A1", "C1", "MAIN", "2026-03-01", "09:00");
    AddCharge("A1", "C1", "1", "BURGLARY", 100);
    AddCharge("A1", "C1", "2", "TRESPASS", QVariant());
    AddCase("A1", "C2", "OTHER", "2026-03-02", "09:30");
    AddCharge("A1", "C2", "1", "THEFT", 25);
    AddCase("A1", "C3", "MAIN", "2026-03-02", "11:00");
    AddCharge("A1", "C3", "1", "LOITERING", 10);
  }

  void AddBooking(const QString& table, const QString& bookNo, const QString& last,
                  const QString& first, const QString& day, const QString& time,
                  const QVariant& released, const QString& facility = QStringLiteral("MAIN  ")) {
    Insert(table, {{"BOOKNO", bookNo},
                   {"ECSOID", QStringLiteral("M") + bookNo},
                   {"LNAME", last},
                   {"FNAME", first},
                   {"FACICODE", facility},
                   {"FACILITY", QStringLiteral("Main Jail")},
                   {"BOOKDATE", day + QStringLiteral(" 00:00:00")},
                   {"BOOKTIME", QStringLiteral("1899-12-30 ") + time + QStringLiteral(":00")},
                   {"RELDATE", table == QLatin1String("JBHISTO") ? QVariant("2026-03-05 00:00:00")
                                                                 : QVariant()},
                   {"NAMERELEAS", released}});
  }

  void AddCase(const QString& bookNo, const QString& caseNo, const QString& agency,
               const QString& day, const QString& time, const TRow& extra = {}) {
    Insert("JBCASE",
           Merged({{"BOOKNO", bookNo},
                   {"CASENO", caseNo},
                   {"AGENCY", agency},
                   {"ARR_DATE", day + QStringLiteral(" 00:00:00")},
                   {"ARR_TIME", QStringLiteral("1899-12-30 ") + time + QStringLiteral(":00")}},
                  extra));
  }

  void AddCharge(const QString& bookNo, const QString& caseNo, const QString& chargeNo,
                 const QString& description, const QVariant& bond) {
    Insert("JBCHARGE", {{"BOOKNO", bookNo},
                        {"ECSOID", QStringLiteral("M") + bookNo},
                        {"CASENO", caseNo},
                        {"CHARGENO", chargeNo},
                        {"FSDESC", description},
                        {"BONDCHARGEAMOUNT", bond}});
  }

  void Range(const QString& from, const QString& fromTime, const QString& to,
             const QString& toTime) {
    Dialogs.SetAnswer(QStringLiteral("from"), from);
    Dialogs.SetAnswer(QStringLiteral("to"), to);
    Dialogs.SetAnswer(QStringLiteral("from-time"), fromTime);
    Dialogs.SetAnswer(QStringLiteral("to-time"), toTime);
  }

  void AnswerCheckedOut(const QString& answer) {
    Prompts.AddAnswer(QStringLiteral("Include checked out inmates?"), answer);
  }

  void RunEntry(const QString& name) { Run(Catalogue, name); }

  // The texts printed right after each `caption`, in order.
  QStringList TextsAfter(const QString& caption) const {
    const QStringList texts = Output.AllTexts();
    QStringList after;
    for (int i = 0; i + 1 < texts.size(); ++i)
      if (texts.at(i) == caption) after << texts.at(i + 1);
    return after;
  }

  TReportCatalogue Catalogue;
};
