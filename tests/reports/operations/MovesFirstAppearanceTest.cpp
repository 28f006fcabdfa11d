#include "MovesFixture.h"

#include "config/dmSharedINI.h"
#include "reports/operations/FirstAppearanceStatements.h"

namespace {

// The sheet's bookings of facility MAIN (besides the move fixture's):
//   F1 FIRST, FAY   C1 pending, LEO bond, hold, entered yesterday: charges
//                   100 and 250.50; C2 pending (NULL), judge's bond: charges
//                   NULL and 40; C3 done: charge 999
//   F2 SECOND, SAL  one case, done
//   F3 ANNEX, ANN   pending, at the annex
//   F4 GONE, GUS    pending, released
//   F5 LATE, LEE    pending, entered today at 23:00: charge 70
class FirstAppearanceTest : public MovesFixture {
 protected:
  void SetUp() override {
    MovesFixture::SetUp();
    Exec("DELETE FROM JAILBOOK");
    AddSheetBooking("F1", "FIRST", "FAY", "MAIN  ", 0, " A*9 ");
    AddSheetBooking("F2", "SECOND", "SAL", "MAIN  ", 0, "");
    AddSheetBooking("F3", "ANNEX", "ANN", "ANNEX ", 0, "");
    AddSheetBooking("F4", "GONE", "GUS", "MAIN  ", 1, "");
    AddSheetBooking("F5", "LATE", "LEE", "MAIN  ", 0, "");
    const QString yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    AddCase("F1", "C1", "0", yesterday + " 08:00:00", "HOLD - OTHER COUNTY",
            "1, 'SGT ROE', 500, 0");
    AddCase("F1", "C2", "NULL", yesterday + " 09:00:00", "PRETRIAL", "0, NULL, 0, 1");
    AddCase("F1", "C3", "1", yesterday + " 09:00:00", "PRETRIAL", "0, NULL, 0, 0");
    AddCase("F2", "C1", "1", yesterday + " 08:00:00", "PRETRIAL", "0, NULL, 0, 0");
    AddCase("F3", "C1", "0", yesterday + " 08:00:00", "PRETRIAL", "0, NULL, 0, 0");
    AddCase("F4", "C1", "0", yesterday + " 08:00:00", "PRETRIAL", "0, NULL, 0, 0");
    AddCase("F5", "C1", "0", today + " 23:00:00", "PRETRIAL", "0, NULL, 0, 0");
    AddCharge("F1", "C1", "1", "100");
    AddCharge("F1", "C1", "2", "250.5");
    AddCharge("F1", "C2", "3", "NULL");
    AddCharge("F1", "C2", "4", "40");
    AddCharge("F1", "C3", "5", "999");
    AddCharge("F2", "C1", "6", "11");
    AddCharge("F5", "C1", "7", "70");
    Statements.clear();
  }

  void AddSheetBooking(const char* bookNo, const char* last, const char* first,
                       const char* facility, int released, const char* cell) {
    Exec(
        "INSERT INTO JAILBOOK (BOOKNO, ECSOID, LNAME, FNAME, TITLE, FACICODE, FACILITY, CELLNO, "
        "NAMERELEAS, SEX, RACE, DOB, BOOKDATE, BOOKTIME) VALUES (?1, 'E' || ?1, ?2, ?3, '', ?4, "
        "'Main Jail', ?6, ?5, 'F', 'W', '1990-04-02 00:00:00', '2015-03-01 00:00:00', "
        "'1899-12-30 14:30:00')",
        {bookNo, last, first, facility, released, cell});
  }

  // `bond`: BONDLEO, BONDLEOAUTH, BONDLEOAMOUNT, BONDJUD as SQL literals.
  void AddCase(const char* bookNo, const char* caseNo, const char* done, const QString& added,
               const char* status, const char* bond) {
    Exec(QStringLiteral("INSERT INTO JBCASE (BOOKNO, CASENO, COURTCASENUM, STATUS, "
                        "FIRSTAPPEARANCEDONE, AddDateTime, BONDLEO, BONDLEOAUTH, BONDLEOAMOUNT, "
                        "BONDJUD, BONJUDNAME, BONDJUDGEAMOUNT, BONDNONE, AttorneyName, "
                        "RetainPrivateAttorney, GivesUpAttorney) VALUES ('%1', '%2', 'CC-%1-%2', "
                        "'%3', %4, '%5', %6, 'JUDGE DOE', 750, 0, 'PAT LAW', %7, 1)")
             .arg(QLatin1String(bookNo), QLatin1String(caseNo), QLatin1String(status),
                  QLatin1String(done), added, QLatin1String(bond),
                  QLatin1String(caseNo) == QLatin1String("C1") ? QStringLiteral("1")
                                                               : QStringLiteral("0")));
  }

  void AddCharge(const char* bookNo, const char* caseNo, const char* chargeNo, const char* bond) {
    Exec(QStringLiteral("INSERT INTO JBCHARGE (BOOKNO, CASENO, CHARGENO, COUNTS, FSN, FCICCODEV, "
                        "FSDESC, BONDCHARGEAMOUNT) VALUES ('%1', '%2', '%3', 1, '893.13', "
                        "'DRUG%3', 'CHARGE %3', %4)")
             .arg(QLatin1String(bookNo), QLatin1String(caseNo), QLatin1String(chargeNo),
                  QLatin1String(bond)));
  }

  void CutOff(bool used, const QString& time) {
    dtmSharedINI->WriteStringValue(QStringLiteral("Booking"),
                                   QStringLiteral("FirsAppereanceReportCutOffTimeUsed"),
                                   used ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    dtmSharedINI->WriteStringValue(QStringLiteral("Booking"),
                                   QStringLiteral("FirsAppereanceReportCutOffTime"), time);
  }

  void RunSheet() { RunEntry(QStringLiteral("InmateFirstAppereance1Click")); }
};

// Each inmate once with every pending case and all of its charges; the case
// totals and the inmate total (their sum); the bond, hold and attorney texts.
TEST_F(FirstAppearanceTest, ListsPendingCasesWithTheirChargesAndTotals) {
  RunSheet();
  EXPECT_EQ(Messages(), QStringList());
  const QStringList texts = Output.AllTexts();
  EXPECT_TRUE(texts.contains("Inmates With First Appearance Pending"));
  EXPECT_EQ(texts.count("FIRST, FAY"), 1);
  EXPECT_EQ(texts.count("LATE, LEE"), 1);
  for (const char* absent :
       {"SECOND, SAL", "ANNEX, ANN", "GONE, GUS", "CC-F1-C3", "CHARGE 5", "CHARGE 6"})
    EXPECT_FALSE(texts.contains(absent)) << absent;
  for (const char* printed : {"CC-F1-C1",
                              "CC-F1-C2",
                              "CHARGE 1",
                              "CHARGE 2",
                              "CHARGE 3",
                              "CHARGE 4",
                              "$350.50",
                              "$40.00",
                              "$390.50",
                              "$70.00",
                              "0",
                              "*** Hold For Another Agency ***",
                              "Bond By LEO",
                              "SGT ROE",
                              "$500.00",
                              "JUDGE DOE",
                              "$750.00",
                              "PAT LAW",
                              "Gives up Attorney",
                              "A*9",
                              "Probable cause exists (circle one)     Yes  /   No         "})
    EXPECT_TRUE(texts.contains(printed)) << printed;
  EXPECT_EQ(texts.count("*** Hold For Another Agency ***"), 1);
  EXPECT_EQ(LogRows(), QStringList{"17|JAILBOOK|DEMO|Jail Reports Module|Misc Reports, First "
                                   "Appearance Report"});
  // The totals in print order: C1, C2, then the inmate total of F1.
  const int c1 = int(texts.indexOf("$350.50")), c2 = int(texts.indexOf("$40.00")),
            total = int(texts.indexOf("$390.50"));
  EXPECT_LT(c1, c2);
  EXPECT_LT(c2, total);
}

TEST_F(FirstAppearanceTest, CutOffLeavesOutCasesEnteredAfterTodaysCutOffTime) {
  CutOff(true, QStringLiteral("12:00"));
  dtmSharedINI->WriteStringValue(QStringLiteral("UserStrings"), QStringLiteral("BondByLabel"),
                                 QStringLiteral("DEPUTY"));
  RunSheet();
  QStringList texts = Output.AllTexts();
  EXPECT_TRUE(texts.contains("FIRST, FAY"));
  EXPECT_FALSE(texts.contains("LATE, LEE"));
  EXPECT_TRUE(texts.contains("Bond By DEPUTY"));
  EXPECT_TRUE(Selects()[0].contains("dbo.JustTheDate(GETDATE()) + ' ' + '12:00'"));
  // Off again: the next run reads the setting afresh.
  CutOff(false, QStringLiteral("12:00"));
  Output.Documents.clear();
  RunSheet();
  EXPECT_TRUE(Output.AllTexts().contains("LATE, LEE"));
}

// The facility is read at every run: after a change of facility the sheet
// lists the new one's inmates.
TEST_F(FirstAppearanceTest, ReadsTheFacilityAtEveryRun) {
  RunSheet();
  EXPECT_TRUE(Output.AllTexts().contains("FIRST, FAY"));
  dtmJailAdminReports->xsFacilityID = QStringLiteral("ANNEX ");
  Output.Documents.clear();
  RunSheet();
  const QStringList texts = Output.AllTexts();
  EXPECT_TRUE(texts.contains("ANNEX, ANN"));
  EXPECT_FALSE(texts.contains("FIRST, FAY"));
}

TEST_F(FirstAppearanceTest, BadInputEndsWithAMessageAndWritesNothing) {
  // A cut-off that is no time of day: the statement fails, nothing is logged.
  CutOff(true, QStringLiteral("soon'ish"));
  RunSheet();
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_EQ(LogRows(), QStringList());
  // A facility code with a quote is bound: nothing pending there.
  CutOff(false, QStringLiteral("00:00"));
  Prompts.ClearPrompts();
  dtmJailAdminReports->xsFacilityID = QStringLiteral("MA'IN");
  RunSheet();
  EXPECT_EQ(Messages(), QStringList{"There are no inmates with first appearance pending."});
  EXPECT_EQ(LogRows(), QStringList());
}

TEST(FirstAppearanceStatementsTest, CutOffSubQueryQuotesTheTime) {
  using namespace FirstAppearanceStatements;
  EXPECT_EQ(CutOffSubQuery({false, QStringLiteral("12:00")}), QString());
  EXPECT_TRUE(CutOffSubQuery({true, QStringLiteral("1'2")}).endsWith(" + '1''2')"));
}

}  // namespace
