#include "fixtures/ReportRunFixture.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/inmates/AbsencesEntries.h"

namespace {

const QString kNoAbsent = QStringLiteral("There are no absent inmates");
const QString kNoWeekenders = QStringLiteral("No weekenders found in this date range");

// Facility MAIN. Out now: WADE (weekender, out twice, latest "Out For
// Weekend"), STONE (straight timer whose latest reason code 7 is not
// configured), NOLL (weekender flag empty), TWIN (straight timer with two
// check-outs at the same latest time). In custody: INGRAM, back from court.
// At the annex: AXEL, a weekender out. Weekender bookings: KANE active,
// booked 03/02/2026 14:07:30; LEE released (JBHISTO), booked 03/03/2026.
class AbsencesTest : public ReportRunFixture {
 protected:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterAbsences(Catalogue);
    Insert("CfgCheckInOutReasons",
           {{"CheckInOutReasonCode", -4}, {"CheckInOutReasonString", "Out For Weekend"}});
    Insert("CfgCheckInOutReasons",
           {{"CheckInOutReasonCode", 1}, {"CheckInOutReasonString", "Court Appearance"}});
    Booking("JAILBOOK", "W1", "WADE", 1, 1);
    Booking("JAILBOOK", "S1", "STONE", 1, 0);
    Booking("JAILBOOK", "N1", "NOLL", 1, QVariant());
    Booking("JAILBOOK", "T1", "TWIN", 1, 0);
    Booking("JAILBOOK", "I1", "INGRAM", 0, 0);
    Booking("JAILBOOK", "A1", "AXEL", 1, 1, {{"FACICODE", "ANNEX "}});
    Booking("JAILBOOK", "K1", "KANE", 0, 1,
            {{"BOOKDATE", "2026-03-02 00:00:00"}, {"BOOKTIME", "1899-12-30 14:07:30"}});
    Booking("JBHISTO", "L1", "LEE", 0, 1, {{"BOOKDATE", "2026-03-03 00:00:00"}});
    CheckOut("W1", "2026-03-06 17:00:00", 1, "2026-03-06 20:00:00");
    CheckOut("W1", "2026-03-13 17:00:00", -4);
    CheckOut("S1", "2026-03-10 09:00:00", 7);
    CheckOut("N1", "2026-03-11 09:00:00", 1);
    CheckOut("T1", "2026-03-12 08:00:00", 1);
    CheckOut("T1", "2026-03-12 08:00:00", 1);
    CheckOut("I1", "2026-03-09 09:00:00", 1, "2026-03-09 15:00:00");
    CheckOut("A1", "2026-03-12 10:00:00", -4);
  }

  void Booking(const QString& table, const QString& bookNo, const QString& last,
               const QVariant& out, const QVariant& weekender, const TRow& extra = {}) {
    Insert(table, Merged({{"BOOKNO", bookNo},
                          {"ECSOID", QStringLiteral("M") + bookNo},
                          {"LNAME", last},
                          {"FNAME", "AL"},
                          {"FACICODE", "MAIN  "},
                          {"FACILITY", "Main Jail"},
                          {"CELLNO", "MAIN*A*101"},
                          {"NAMERELEAS", out},
                          {"WEEKENER", weekender},
                          {"CLASSCODE", "WEEK"},
                          {"BOOKDATE", "2026-01-05 00:00:00"},
                          {"BOOKTIME", "1899-12-30 08:00:00"}},
                         extra));
  }

  void CheckOut(const QString& bookNo, const QString& out, int reason, const QVariant& in = {}) {
    Insert("CheckInOut", {{"BookNo", bookNo},
                          {"CheckOutTime", out},
                          {"CheckOutReasonCode", reason},
                          {"CheckOutOfficerName", "SMITH, JANE"},
                          {"CheckOutOfficerNumber", "100"},
                          {"CheckInTime", in}});
  }

  void RunEntry(const QString& handler) {
    Output.Documents.clear();
    Prompts.ClearPrompts();
    Statements.clear();
    Run(Catalogue, handler);
  }

  // The texts right after each `caption`, in printing order.
  QStringList TextsAfter(const QString& caption) const {
    QStringList after;
    const QStringList texts = Output.AllTexts();
    for (int i = 0; i + 1 < texts.size(); ++i)
      if (texts.at(i) == caption) after << texts.at(i + 1);
    return after;
  }

  TReportCatalogue Catalogue;
};

TEST_F(AbsencesTest, AbsenceReportsListTheLatestCheckOutOfWhoIsOutNow) {
  struct Case {
    const char* Handler;
    const char* Title;
    const char* Filter;
    QStringList Booked;   // "Booking No" values, oldest check-out first
    QStringList Reasons;  // "Reason:" values in the same order
  } cases[] = {
      {"Weekenders1Click",
       "Weekender Absence Report",
       " AND NameReleas = 1 AND Weekener = 1 AND JB.FaciCode = 'MAIN'",
       {"W1"},
       {"Out For Weekend"}},
      // The reason code nobody configured still lists the inmate.
      {"StraightTimers1Click",
       "Straight Timer's Absence Report",
       " AND NameReleas = 1 AND Weekener = 0 AND JB.FaciCode = 'MAIN'",
       {"S1", "T1", "T1"},
       {"", "Court Appearance", "Court Appearance"}},
      // An empty weekender flag counts only here.
      {"All2Click",
       "All Inmates Absence Report",
       " AND NameReleas = 1 AND JB.FaciCode = 'MAIN'",
       {"S1", "N1", "T1", "T1", "W1"},
       {"", "Court Appearance", "Court Appearance", "Court Appearance", "Out For Weekend"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Handler);
    RunEntry(c.Handler);
    ASSERT_EQ(Selects().size(), 1);
    const QString sql = Selects().first();
    EXPECT_TRUE(sql.startsWith("SELECT jb.BookNo, jb.LName, jb.FName, jb.MName, jb.Title,\n"))
        << (sql).toStdString();
    EXPECT_EQ(sql.count(QString::fromLatin1(c.Filter)), 2) << (sql).toStdString();
    EXPECT_TRUE(
        sql.contains(" LEFT OUTER JOIN CFGCheckInOutReasons c (READUNCOMMITTED) ON "
                     "cio.CheckOutReasonCode = c.CheckInOutReasonCode"))
        << (sql).toStdString();
    EXPECT_TRUE(sql.endsWith("\n ORDER BY LatestTime"));
    EXPECT_EQ(TextsAfter("Booking No"), c.Booked);
    QStringList reasons = TextsAfter("Reason:");
    // An empty reason prints nothing: the next text is the officer caption.
    for (QString& reason : reasons)
      if (reason == "Officer Name:") reason.clear();
    EXPECT_EQ(reasons, c.Reasons);
    EXPECT_EQ(TextsAfter("Inmates Absent :"), QStringList{QString::number(c.Booked.size())});
    EXPECT_TRUE(Output.AllTexts().contains(QString::fromLatin1(c.Title)));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
  }
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(AbsencesTest, NobodyOutWarnsAndPrintsNothing) {
  Exec("UPDATE JAILBOOK SET NAMERELEAS = 0");
  RunEntry("All2Click");
  EXPECT_EQ(Prompts.Texts(TPromptKind::pkWarning), QStringList{kNoAbsent});
  EXPECT_TRUE(Output.Documents.empty());
}

TEST_F(AbsencesTest, AbsentInmateFieldsPrint) {
  RunEntry("Weekenders1Click");
  const QStringList texts = Output.AllTexts();
  EXPECT_TRUE(texts.contains("WADE, AL")) << texts.join('|').toStdString();
  EXPECT_EQ(TextsAfter("Officer Name:"), QStringList{"SMITH, JANE"});
  EXPECT_EQ(TextsAfter("Officer No:"), QStringList{"100"});
  EXPECT_EQ(TextsAfter("Cell"), QStringList{"MAIN*A*101"});
  EXPECT_EQ(TextsAfter("Date/Time:"), QStringList{"03/13/2026 05:00 PM"});
  EXPECT_TRUE(texts.contains("Main Jail"));
}

TEST_F(AbsencesTest, WeekenderRostersReadTheirBookingsOfTheRange) {
  struct Case {
    const char* Handler;
    const char* Title;
    const char* From;
    QStringList Listed;
    const char* SqlStart;
  } cases[] = {
      // The end minute 14:07 holds the booking at 14:07:30.
      {"ActiveWeekendersClick",
       "Active Weekenders",
       "03/02/2026 2:07 PM",
       {"K1"},
       "Select [BOOKNO], [ECSOID], "},
      {"InactiveWeekendersClick",
       "Inactive Weekenders",
       "03/01/2026 12:00 AM",
       {"L1"},
       "Select * from JBHISTO  Where WEEKENER = 1 AND FACICODE = :FACICODE AND "
       "dbo.JustTheDate(BOOKDATE) + dbo.JustTheTime(BOOKTIME) between  '2026-03-01 00:00:00'  AND  "
       "'2026-03-03 14:07:59'  order by lname, fname, mname "},
      {"Both1Click",
       "Active/Inactive Weekenders",
       "03/01/2026 12:00 AM",
       {"K1", "L1"},
       "(Select TITLE, lname, fname, mname, BOOKNO, ECSOID, CELLNO, HOLD, RELDEMANDAGNCYDESC, DOB, "
       "CLASSCODE, BOOKDATE, CHECKEDIN, FACILITY from VedaVavi Where WEEKENER = 1  AND FACICODE = "
       ":FACICODE AND "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Handler);
    Dialogs.SetAnswer("from", c.From);
    Dialogs.SetAnswer("to", "03/03/2026 2:07 PM");
    RunEntry(c.Handler);
    ASSERT_EQ(Selects().size(), 1);
    EXPECT_TRUE(Selects().first().startsWith(QString::fromLatin1(c.SqlStart)))
        << (Selects().first()).toStdString();
    QStringList booked;
    for (const QString& text : Output.AllTexts())
      if (text == "K1" || text == "L1") booked << text;
    EXPECT_EQ(booked, c.Listed);
    EXPECT_EQ(TextsAfter("Total Inmates:"), QStringList{QString::number(c.Listed.size())});
    EXPECT_TRUE(Output.AllTexts().contains(QString::fromLatin1(c.Title)));
  }
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(AbsencesTest, WeekenderRangeWithoutBookingsSaysSo) {
  Dialogs.SetAnswer("from", "01/01/2020 12:00 AM");
  Dialogs.SetAnswer("to", "01/02/2020 11:59 PM");
  RunEntry("Both1Click");
  EXPECT_EQ(Prompts.Texts(TPromptKind::pkInformation), QStringList{kNoWeekenders});
  EXPECT_TRUE(Output.Documents.empty());
  Dialogs.SetAnswer("cancel", "yes");
  RunEntry("ActiveWeekendersClick");
  EXPECT_TRUE(Selects().isEmpty());
  EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
