#pragma once

#include "fixtures/ReportRunFixture.h"
#include "reports/billing/JurisdictionBillingEntries.h"
#include "reports/framework/catalogue/ReportCatalogue.h"

// The catalogue with the billing families on the report fixture's database,
// with one billed agency "MARSHALS & CO" (key AG1) and helpers for bookings
// and their jurisdiction periods.
class BillingFixture : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterJurisdictionBilling(Catalogue);
    Exec(
        "INSERT INTO CFGAGNCY (ORG_ABBREV, ORG, UNIQUEKEY) VALUES "
        "('MCO', 'MARSHALS & CO', 'AG1'), ('OTH', 'OTHER COUNTY', 'AG2')");
    SetAgency(false, false, false, false, 12.3456);
  }

  void SetAgency(bool first, bool last, bool checkOut, bool checkIn, double amount) {
    Exec("DELETE FROM AgencyBilling WHERE AgencyFKey = 'AG1'");
    Insert("AgencyBilling", {{"AgencyFKey", "AG1"},
                             {"ChargeFirstDay", first},
                             {"ChargeLastDay", last},
                             {"ChargeCheckOut", checkOut},
                             {"ChargeCheckIn", checkIn},
                             {"Amount", amount}});
  }

  // A booking of MAIN in JAILBOOK (flag 0 or NULL) or JBHISTO (flag 1).
  // Dates as the database keeps them: "YYYY-MM-DD HH:MM:SS".
  static QVariant Stamp(const QVariant& date) {
    if (date.isNull() || !date.isValid()) return date;
    const QString text = date.toString();
    return text.size() == 10 ? QVariant(text + " 00:00:00") : date;
  }

  void AddBooking(const QString& table, const QString& bookNo, const QString& lname,
                  const QVariant& flag, const QString& bookDate, const QVariant& relDate = {},
                  const TRow& extra = {}) {
    Insert(table, Merged({{"BOOKNO", bookNo},
                          {"ECSOID", "M" + bookNo},
                          {"LNAME", lname},
                          {"FNAME", "ANN"},
                          {"FACICODE", "MAIN  "},
                          {"FACILITY", "Main Jail"},
                          {"NAMERELEAS", flag},
                          {"BOOKDATE", Stamp(bookDate)},
                          {"RELDATE", Stamp(relDate)}},
                         extra));
  }

  void AddPeriod(const QString& bookNo, const QString& start, const QVariant& end,
                 const QString& jurisdiction = "MARSHALS & CO") {
    Insert("JURISDICTIONHISTORY", {{"BookNo", bookNo},
                                   {"JURISDICTION", jurisdiction},
                                   {"STARTDATE", Stamp(start)},
                                   {"ENDDATE", Stamp(end)}});
  }

  void AnswerBilling(const QString& from, const QString& to, const QString& agency = "MCO") {
    Dialogs.SetAnswer("from", from);
    Dialogs.SetAnswer("to", to);
    Dialogs.SetAnswer("agency", agency);
  }

  TReportCatalogue Catalogue;
};
