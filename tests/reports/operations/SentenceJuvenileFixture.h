/*
 * Sets up the sentence/release and juvenile report entries on the report fixture's database, and
 * gives their tests shorthand for rows, dialog windows and expected log rows. SetUp points HOME
 * and XDG_CONFIG_HOME at a temporary folder holding an empty Documents folder. It then registers
 * both entry families in the fixture's catalogue, inserts the rows described below, and clears the
 * recorded statements last. TearDown restores the two variables before the base fixture tears
 * down. Booking, Case and Charge fill default columns and let each row add or replace its own.
 */
#pragma once

#include "fixtures/ReportRunFixture.h"
#include "reports/engine/DeviceRegistry.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/operations/JuvenileEntries.h"
#include "reports/operations/SentenceReleaseEntries.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

// Both families registered on the report fixture's database, facility MAIN,
// day D = 03/05/2015:
//
//   active   B1 ADAMS, AMY   adult, DOC, public record, booked D 10:15, never
//                            reclassified; case C1 sentenced (charges 1 $100,
//                            2 no bond), case C2 not (charge 3 $50); one
//                            adjustment on C1
//            B2 BAKER, BEN   adult, DOC, NAMERELEAS NULL, booked D 10:30,
//                            reclassified 40 days ago, no cases
//            B5 EVANS, EVE   adult, reclassified 5 days ago, booked D-1
//            B3 CHILD, CARL  juvenile, booked D; case J1 (charges 1 DV and
//                            without description, 2), case J2 (charge 3)
//            B4 YOUNG, YVES  juvenile, booked D, no case
//   released H1 HILL, HAL    adult, public record, an officer (I_LEO), booked
//                            D 10:45, released D 10:00; case HC1
//            H2 JONES, JOE   juvenile booked D-1, released D 10:00
//            H3 KIDD, KIM    juvenile booked D-1, released D 10:30; case K1
// The documents folder is a temporary folder.
class SentenceJuvenileFixture : public ReportRunFixture {
 public:
  // The base fixture comes first, since the inserts below need its database. The environment is
  // saved before it is overwritten, so TearDown can restore it.
  void SetUp() override {
    ReportRunFixture::SetUp();
    FHome = qEnvironmentVariable("HOME");
    FConfig = qEnvironmentVariable("XDG_CONFIG_HOME");
    qputenv("HOME", Home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", Home.filePath(QStringLiteral(".config")).toUtf8());
    QDir(Home.path()).mkpath(QStringLiteral("Documents"));
    RegisterSentenceRelease(Catalogue);
    RegisterJuvenile(Catalogue);
    // Reclassification dates are relative to the real clock, not to D. B2, at 40 days back, is
    // past a 30-day limit and B5, at 5 days, is not, whatever day the suite runs.
    const QDate today = QDate::currentDate();
    Booking("JAILBOOK", "B1", "E1", "ADAMS", "AMY",
            {{"ADULT", 1},
             {"DOC", 1},
             {"PublicRecord", 1},
             {"BOOKTIME", Time("10:15:00")},
             {"HOUSENO", "7"},
             {"STREET", "Oak Ave"},
             {"CELLNO", "A*1"}});
    Booking("JAILBOOK", "B2", "E2", "BAKER", "BEN",
            {{"ADULT", 1},
             {"DOC", 1},
             {"NAMERELEAS", QVariant()},
             {"BOOKTIME", Time("10:30:00")},
             {"LASTRECLASSDATE", Day(today.addDays(-40))}});
    Booking("JAILBOOK", "B5", "E6", "EVANS", "EVE",
            {{"ADULT", 1},
             {"BOOKDATE", Day(QDate(2015, 3, 4))},
             {"LASTRECLASSDATE", Day(today.addDays(-5))}});
    Booking("JAILBOOK", "B3", "E3", "CHILD", "CARL",
            {{"JUVENILE", 1},
             {"LASTRECLASSDATE", Day(today)},
             {"CLASSCODE", "J1"},
             {"CLASSCODEDESC", "JUVENILE"}});
    Booking("JAILBOOK", "B4", "E4", "YOUNG", "YVES",
            {{"JUVENILE", 1}, {"LASTRECLASSDATE", Day(today)}});
    Booking("JBHISTO", "H1", "E5", "HILL", "HAL",
            {{"ADULT", 1},
             {"PublicRecord", 1},
             {"BOOKTIME", Time("10:45:00")},
             {"RELDATE", Day(kDay)},
             {"RELTIME", Time("10:00:00")},
             {"HOUSENO", "12"},
             {"STREET", "Elm St"}});
    Booking("JBHISTO", "H2", "E7", "JONES", "JOE",
            {{"JUVENILE", 1},
             {"BOOKDATE", Day(QDate(2015, 3, 4))},
             {"RELDATE", Day(kDay)},
             {"RELTIME", Time("10:00:00")}});
    Booking("JBHISTO", "H3", "E8", "KIDD", "KIM",
            {{"JUVENILE", 1},
             {"BOOKDATE", Day(QDate(2015, 3, 4))},
             {"RELDATE", Day(kDay)},
             {"RELTIME", Time("10:30:00")},
             {"CLASSCODE", "J2"},
             {"CLASSCODEDESC", "RELEASED"}});
    // I_LEO 1 marks H1's person as an officer, whose address the media report leaves out; E1 is an
    // ordinary person.
    Insert("MNI", {{"ECSOID", "E5"}, {"LNAME", "HILL"}, {"I_LEO", 1}});
    Insert("MNI", {{"ECSOID", "E1"}, {"LNAME", "ADAMS"}, {"I_LEO", 0}});
    // C1's day counts feed the sentenced texts: a length of 30.5 prints as 30d 12h 0m, 1.5 days
    // worked as 36h 0m, and 2.25 served as 2d 6h 0m. The NULL court prints as No court assigned.
    Case("B1", "E1", "C1",
         {{"CASESTARTTIME", Stamp("2015-03-06 08:00:00")},
          {"CASELENGTH", 30.5},
          {"CASETIMEWORKED", 1.5},
          {"CASETIMESERVED", 2.25},
          {"CASESCHEDULEIN", 5.75},
          {"COURT", QVariant()},
          {"BONDLEOAMOUNT", 500}});
    Charge("B1", "E1", "C1", "1", "BATTERY", 100);
    Charge("B1", "E1", "C1", "2", "THEFT", QVariant());
    Case("B1", "E1", "C2", {{"COURT", "CIRCUIT"}});
    Charge("B1", "E1", "C2", "3", "TRESPASS", 50);
    Case("B3", "E3", "J1", {});
    Charge("B3", "E3", "J1", "1", QVariant(), 25, 1);
    Charge("B3", "E3", "J1", "2", "TRUANCY", 10);
    Case("B3", "E3", "J2", {});
    Charge("B3", "E3", "J2", "3", "LOITERING", QVariant());
    Case("H1", "E5", "HC1", {{"AGENCY", "CCSO"}});
    Charge("H1", "E5", "HC1", "1", "SPEEDING", 75);
    Case("H3", "E8", "K1", {});
    Charge("H3", "E8", "K1", "1", "CURFEW", QVariant());
    // Adjustment A1 is of kind 3, printed as good conduct time earned, for 2.25 days. The
    // SENTENCEADJCASELIST row ties it to case C1.
    Insert("SENTENCEADJUSTMENTS", {{"BOOKNO", "B1"},
                                   {"ADJUSTMENTID", "A1"},
                                   {"ADJUSTMENTTIME", Stamp("2015-03-07 09:00:00")},
                                   {"ADJUSTMENTAMOUNT", 2.25},
                                   {"ADJUSTMENTKIND", 3},
                                   {"ADJUSTERNAME", "SGT ROE"},
                                   {"ADJUSTERID", "77"}});
    Insert("SENTENCEADJCASELIST", {{"BOOKNO", "B1"}, {"CASENO", "C1"}, {"ADJUSTMENTID", "A1"}});
    // Cleared last, so the fixture's own work leaves no statements behind for the tests' checks.
    Statements.clear();
  }

  // XDG_CONFIG_HOME is unset again if it was empty at SetUp. qEnvironmentVariable returns an empty
  // string both for an unset and an empty variable, so both cases end unset.
  void TearDown() override {
    qputenv("HOME", FHome.toUtf8());
    if (FConfig.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", FConfig.toUtf8());
    ReportRunFixture::TearDown();
  }

  // Day D of every booking and release.
  inline static const QDate kDay{2015, 3, 5};

  // For example, 5 March 2015 gives "2015-03-05 00:00:00".
  static QString Day(const QDate& day) { return day.toString(Qt::ISODate) + " 00:00:00"; }
  // Times are stored on the zero date 1899-12-30, as in "1899-12-30 10:15:00".
  static QString Time(const char* time) { return QStringLiteral("1899-12-30 ") + time; }
  static QString Stamp(const char* stamp) { return QString::fromLatin1(stamp); }

  // Rows in JBHISTO default to released and rows in JAILBOOK to not; extra adds or replaces
  // columns, as B2's NULL NAMERELEAS and B5's earlier BOOKDATE do. Every booking defaults to
  // facility code "MAIN" with two trailing spaces, booked on D at 08:00.
  void Booking(const char* table, const char* bookNo, const char* ecsoid, const char* last,
               const char* first, const TRow& extra) {
    const bool released = QLatin1String(table) == QLatin1String("JBHISTO");
    Insert(QString::fromLatin1(table), Merged({{"BOOKNO", bookNo},
                                               {"ECSOID", ecsoid},
                                               {"LNAME", last},
                                               {"FNAME", first},
                                               {"TITLE", ""},
                                               {"FACICODE", "MAIN  "},
                                               {"FACILITY", "Main Jail"},
                                               {"NAMERELEAS", released ? 1 : 0},
                                               {"ADULT", 0},
                                               {"JUVENILE", 0},
                                               {"SEX", "M"},
                                               {"RACE", "W"},
                                               {"AGE", 16},
                                               {"DOB", "1999-01-02 00:00:00"},
                                               {"BOOKDATE", Day(kDay)},
                                               {"BOOKTIME", Time("08:00:00")}},
                                              extra));
  }

  void Case(const char* bookNo, const char* ecsoid, const char* caseNo, const TRow& extra) {
    Insert("JBCASE", Merged({{"BOOKNO", bookNo}, {"ECSOID", ecsoid}, {"CASENO", caseNo}}, extra));
  }

  // FCICCODEV is F followed by the case and charge numbers, so charge 2 of C1 gets FC12. dv
  // defaults to 0.
  void Charge(const char* bookNo, const char* ecsoid, const char* caseNo, const char* chargeNo,
              const QVariant& description, const QVariant& bond, int dv = 0) {
    Insert("JBCHARGE", {{"BOOKNO", bookNo},
                        {"ECSOID", ecsoid},
                        {"CASENO", caseNo},
                        {"CHARGENO", chargeNo},
                        {"FCICCODEV", QStringLiteral("F%1%2").arg(caseNo, chargeNo)},
                        {"FSDESC", description},
                        {"BONDCHARGEAMOUNT", bond},
                        {"DV", dv}});
  }

  // The two date answers are always set. An empty time sets no answer, which leaves any earlier
  // time answer in place.
  void Window(const QString& from, const QString& to, const QString& fromTime = {},
              const QString& toTime = {}) {
    Dialogs.SetAnswer(QStringLiteral("from"), from);
    Dialogs.SetAnswer(QStringLiteral("to"), to);
    if (!fromTime.isEmpty()) Dialogs.SetAnswer(QStringLiteral("from-time"), fromTime);
    if (!toTime.isEmpty()) Dialogs.SetAnswer(QStringLiteral("to-time"), toTime);
  }

  // Runs a handler from this fixture's catalogue, where SetUp registered both families.
  void RunEntry(const QString& handler) { Run(Catalogue, handler); }
  // "TABLE|USER|NOTE" as the log holds it: a print event of the module.
  static QString LogRow(const char* row) {
    // For example, "JBCASE|DEMO|Misc Reports, Sentenced Report" becomes "17|JBCASE|DEMO|Jail
    // Reports Module|Misc Reports, Sentenced Report". A row without "|DEMO|" only gains the "17|"
    // prefix.
    QString text = QString::fromLatin1(row);
    return QStringLiteral("17|") +
           text.replace(QStringLiteral("|DEMO|"), QStringLiteral("|DEMO|Jail Reports Module|"));
  }
  // Counts exact matches of the text across everything printed.
  int Printed(const QString& text) const { return int(Output.AllTexts().count(text)); }
  QString Documents() const { return Home.filePath(QStringLiteral("Documents")); }

  // The temporary folder behind HOME; QTemporaryDir removes it when the fixture is destroyed.
  QTemporaryDir Home;
  TStandardDeviceRegistration Devices;
  TReportCatalogue Catalogue;

 private:
  // Values of HOME and XDG_CONFIG_HOME from before SetUp changed them.
  QString FHome, FConfig;
};
