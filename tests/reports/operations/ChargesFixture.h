#pragma once

#include "fixtures/ReportRunFixture.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/operations/ChargesEntries.h"

// The catalogue with the reports with charges registered, on the report
// fixture's database. Bookings of MAIN on 03/01/2026 (D1) at 10:00 unless
// said otherwise; each case arrested on D1 at 09:00:
//
//   JAILBOOK F1 ADAMS, ANN adult; case K1 (bond total $5,000): ROBBERY F $1,000,
//               BATTERY M $200, RESISTING M (no amount)
//            F2 BAKER, BOB juvenile (ADULT 0); case K2: JUV ROBBERY F
//            F3 CARTER, CY ADULT NULL; case K3: ARSON F
//            F4 DAVIS, DI adult; case K4: code DUI-1 "DRIVING" M $50; case K5:
//               "DUI SECOND" M $75; case K6: DOMESTIC BATTERY (DV) M $30
//            F5 DAVIS, DI adult, a second booking; case K7: "DUI THIRD" M $20
//            F6 EVANS, EVE adult; case K8: PROB VIOLATION 948.06 $0
//   JBHISTO  R1 GRANT, GUS adult released; case K9: FORGERY F $300
//   MNI      MF1 (ADAMS) WARACT 1; MF4 (DAVIS) WARACT 0
//   ARREST   MF1: W-1 type W status 1, AR-1 type A, W-2 type Q status Q (unlisted);
//            MF4: W-4 type W status 1
class ChargesFixture : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterCharges(Catalogue);
    AddBooking("JAILBOOK", "F1", "ADAMS", "ANN", 1);
    AddCase("F1", "K1", {{"BondAmount", 5000}});
    AddCharge("F1", "K1", "1", "F", "ROBBERY", "812.13", 1000);
    AddCharge("F1", "K1", "2", "M", "BATTERY", "784.03", 200);
    AddCharge("F1", "K1", "3", "M", "RESISTING", "843.02", QVariant());
    AddBooking("JAILBOOK", "F2", "BAKER", "BOB", 0);
    AddCase("F2", "K2");
    AddCharge("F2", "K2", "1", "F", "JUV ROBBERY", "812.13", 10);
    AddBooking("JAILBOOK", "F3", "CARTER", "CY", QVariant());
    AddCase("F3", "K3");
    AddCharge("F3", "K3", "1", "F", "ARSON", "806.01", 10);
    AddBooking("JAILBOOK", "F4", "DAVIS", "DI", 1);
    AddCase("F4", "K4");
    AddCharge("F4", "K4", "1", "M", "DRIVING", "DUI-1", 50);
    AddCase("F4", "K5");
    AddCharge("F4", "K5", "1", "M", "DUI SECOND", "316.193", 75);
    AddCase("F4", "K6");
    AddCharge("F4", "K6", "1", "M", "DOMESTIC BATTERY", "784.03", 30, true);
    AddBooking("JAILBOOK", "F5", "DAVIS", "DI", 1,
               {{"BOOKDATE", "2026-03-01 00:00:00"}, {"BOOKTIME", "1899-12-30 11:00:00"}});
    AddCase("F5", "K7");
    AddCharge("F5", "K7", "1", "M", "DUI THIRD", "316.193", 20);
    AddBooking("JAILBOOK", "F6", "EVANS", "EVE", 1);
    AddCase("F6", "K8");
    AddCharge("F6", "K8", "1", "M", "PROBATION", "PROB VIOLATION 948.06", 0);
    AddBooking("JBHISTO", "R1", "GRANT", "GUS", 1, {{"NAMERELEAS", 1}});
    AddCase("R1", "K9");
    AddCharge("R1", "K9", "1", "F", "FORGERY", "831.01", 300);
    Insert("MNI", {{"ECSOID", "MF1"}, {"LNAME", "ADAMS"}, {"WARACT", 1}});
    Insert("MNI", {{"ECSOID", "MF4"}, {"LNAME", "DAVIS"}, {"WARACT", 0}});
    AddWarrant("MF1", "W-1", "W", "1");
    AddWarrant("MF1", "AR-1", "A", "1");
    AddWarrant("MF1", "W-2", "Q", "Q");
    AddWarrant("MF4", "W-4", "W", "1");
  }

  void AddBooking(const QString& table, const QString& bookNo, const QString& last,
                  const QString& first, const QVariant& adult, const TRow& extra = {}) {
    Insert(table, Merged({{"BOOKNO", bookNo},
                          {"ECSOID", QStringLiteral("M") + bookNo},
                          {"LNAME", last},
                          {"FNAME", first},
                          {"FACICODE", QStringLiteral("MAIN  ")},
                          {"FACILITY", QStringLiteral("Main Jail")},
                          {"BOOKDATE", QStringLiteral("2026-03-01 00:00:00")},
                          {"BOOKTIME", QStringLiteral("1899-12-30 10:00:00")},
                          {"ADULT", adult},
                          {"NAMERELEAS", 0}},
                         extra));
  }

  void AddCase(const QString& bookNo, const QString& caseNo, const TRow& extra = {}) {
    Insert("JBCASE", Merged({{"BOOKNO", bookNo},
                             {"CASENO", caseNo},
                             {"ACTIVE", 1},
                             {"ARR_DATE", QStringLiteral("2026-03-01 00:00:00")},
                             {"ARR_TIME", QStringLiteral("1899-12-30 09:00:00")}},
                            extra));
  }

  void AddCharge(const QString& bookNo, const QString& caseNo, const QString& chargeNo,
                 const QString& level, const QString& description, const QString& code,
                 const QVariant& bond, bool dv = false) {
    Insert("JBCHARGE", {{"BOOKNO", bookNo},
                        {"ECSOID", QStringLiteral("M") + bookNo},
                        {"CASENO", caseNo},
                        {"CHARGENO", chargeNo},
                        {"ACL", level},
                        {"FSDESC", description},
                        {"FCICCODEV", code},
                        {"DV", dv ? 1 : 0},
                        {"BONDCHARGEAMOUNT", bond}});
  }

  void AddWarrant(const QString& ecsoid, const QString& number, const QString& type,
                  const QString& status) {
    Insert("ARREST", {{"ECSOID", ecsoid},
                      {"WARRANTNO", number},
                      {"ARRESTNO", QVariant()},
                      {"ARRESTTYPE", type},
                      {"WARSTATUS", status},
                      {"REPORTDATE", QStringLiteral("2026-02-01 00:00:00")},
                      {"REPORTTIME", QStringLiteral("1899-12-30 13:15:00")}});
  }

  void Range(const QString& from, const QString& fromTime, const QString& to,
             const QString& toTime) {
    Dialogs.SetAnswer(QStringLiteral("from"), from);
    Dialogs.SetAnswer(QStringLiteral("to"), to);
    Dialogs.SetAnswer(QStringLiteral("from-time"), fromTime);
    Dialogs.SetAnswer(QStringLiteral("to-time"), toTime);
  }
  void WholeDay() { Range("03/01/2026", "12:00 AM", "03/01/2026", "11:59 PM"); }

  void SetSetting(const QString& group, const QString& id, const QString& value) {
    Exec("DELETE FROM SharedINI WHERE VariableGroup = ?1 AND VariableId = ?2", {group, id});
    Insert("SharedINI", {{"VariableGroup", group}, {"VariableId", id}, {"VariableValue", value}});
  }

  void RunEntry(const QString& name) { Run(Catalogue, name); }

  QStringList TextsAfter(const QString& caption) const {
    const QStringList texts = Output.AllTexts();
    QStringList after;
    for (int i = 0; i + 1 < texts.size(); ++i)
      if (texts.at(i) == caption) after << texts.at(i + 1);
    return after;
  }

  TReportCatalogue Catalogue;
};
