/*
 * Runs every sentence and release list against SentenceJuvenileFixture's rows and checks its
 * printed texts, its log row and a fragment of its last select. It also checks the message each
 * list shows when nothing matches, the quoting of a facility code with an apostrophe, and a
 * cancelled date dialog. SentenceReleaseTexts' helpers are tested on their own. The first loop
 * resets output, prompts, statements and the log table before each case, since the fixture sets
 * state only in SetUp.
 */
#include "SentenceJuvenileFixture.h"

#include "reports/operations/SentenceReleaseStatements.h"
#include "reports/operations/SentenceReleaseTexts.h"

namespace {

// One list entry. Printed and Absent match whole printed texts, and Sql must be found in the last
// select recorded for the run.
struct TListCase {
  const char* Handler;
  bool Window;  // asks 03/05/2015 10:00 AM - 03/05/2015 11:00 AM
  QStringList Printed;
  QStringList Absent;
  const char* Log;  // "" : no row
  const char* Sql;  // a fragment of the statement run
};

// Names the suite; all state comes from SentenceJuvenileFixture.
class SentenceReleaseTest : public SentenceJuvenileFixture {};

// Each list: its rows, texts, log row and the statement as written.
TEST_F(SentenceReleaseTest, EveryEntryPrintsItsRowsAndLogsItsRow) {
  const TListCase cases[] = {
      // Any started case makes the booking sentenced; all its cases print.
      {"SentencedInmatesReport1Click",
       false,
       {"Sentenced Inmates Report", "ADAMS, AMY", "C1", "C2", "30d 12h 0m", "36h 0m", "2d 6h 0m",
        "Fri 06:00 PM", "No court assigned.", "$100.00", "$0.00", "$50.00", "$500.00",
        "Dept of Corrections"},
       {"BAKER, BEN", "CHILD, CARL", "HILL, HAL"},
       "JBCASE|DEMO|Misc Reports, Sentenced Report",
       "ORDER BY JB.LNAME, JB.FNAME, JB.MNAME, JB.BOOKNO, C.CASENO, CH.CHARGENO"},
      // A NULL released flag is active.
      {"SentencedInmateswithDOCCases1Click",
       true,
       {"DOC Inmates", "ADAMS, AMY", "BAKER, BEN", "Inmate Total:", "2", "No Bond"},
       {"EVANS, EVE"},
       "JBCASE|DEMO|Jail Reports, Sentenced Inmates with DOC Cases",
       "(JB.NAMERELEAS = 0 OR JB.NAMERELEAS IS NULL)"},
      // An adult released at the start minute is listed.
      {"btnRelShortClick",
       true,
       {"Released Adult Inmates", "HILL, HAL", "Release Date:"},
       {"JONES, JOE", "KIDD, KIM"},
       "JBHISTO|DEMO|Misc Reports, Released, Short Report",
       "ORDER BY RELDATE,LNAME,FNAME"},
      {"btnRelLongClick",
       true,
       {"Released Adult Inmates with Cases/Charges", "HILL, HAL", "HC1", "SPEEDING", "$75.00"},
       {"KIDD, KIM"},
       "JBHISTO|DEMO|Misc Reports, Released, Long (with cases) Report",
       "ORDER BY A.RELDATE,A.RELTIME,A.LNAME,A.FNAME,B.CASENO"},
      // A juvenile released at the start time is not.
      {"JuvRelShortClick",
       true,
       {"Released Juvenile Inmates", "KIDD, KIM"},
       {"JONES, JOE", "HILL, HAL"},
       "JBHISTO|DEMO|Misc Reports, Released, Short Report",
       "(RELDATE = :RELDATE AND RELTIME > :RELTIME) AND (RELDATE = :RELDATE2"},
      {"Long2Click",
       true,
       {"Released Juvenile Inmates with Cases/Charges", "KIDD, KIM", "K1", "CURFEW"},
       {"JONES, JOE", "HILL, HAL"},
       "JBHISTO|DEMO|Misc Reports, Released, Long (with cases) Report",
       "(A.RELDATE = '03/05/2015' AND A.RELTIME > '12/30/1899 10:00:00 AM')"},
      // An officer's address is not printed; whole days of booking.
      {"MediaReport1Click",
       true,
       {"Media Report", "ADAMS, AMY", "HILL, HAL", "Oak Ave", "7", "N/A", "CCSO"},
       {"Elm St", "12", "BAKER, BEN"},
       "|DEMO|Misc Reports, Media Report ",
       "LEFT OUTER JOIN MNI.dbo.MNI M (READUNCOMMITTED) ON M.ECSOID = JB.ECSOID"},
      {"InmateswithCaseAdjustments1Click",
       true,
       {"Inmates with Case Adjustments", "ADAMS, AMY", "2d 6h 0m",
        "Good conduct time EARNED from case time served.", "SGT ROE / 77",
        "No comments available."},
       {"BAKER, BEN"},
       "",
       "D.BOOKNO = A.BOOKNO AND D.ADJUSTMENTID = C.ADJUSTMENTID"},
      // Never reclassified first; a NULL released flag is due.
      {"actXDaysReclass",
       false,
       {"[30] Days Reclassification Report", "ADAMS, AMY", "BAKER, BEN"},
       {"EVANS, EVE", "CHILD, CARL", "HILL, HAL", "[X] Days Reclassification Report"},
       "JAILBOOK|DEMO|Misc Reports, 30 Days Reclassification Report",
       "(NAMERELEAS = 0 OR NAMERELEAS IS NULL) AND (LASTRECLASSDATE <= :LASTRECLASSDATE OR "
       "LASTRECLASSDATE IS NULL)"},
  };
  // Dialog answers are not cleared between cases, and Window only sets them. Cases with Window
  // false may therefore run with an earlier case's answers in place.
  for (const TListCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    Output.Documents.clear();
    Prompts.ClearPrompts();
    Statements.clear();
    Db->Exec(QStringLiteral("DELETE FROM JailTransLog"));
    if (c.Window) Window("03/05/2015", "03/05/2015", "10:00 AM", "11:00 AM");
    RunEntry(QString::fromLatin1(c.Handler));
    // No message at all is allowed: a warning or an empty-list message fails the case.
    EXPECT_EQ(Messages(), QStringList());
    ASSERT_EQ(Output.Documents.size(), 1u);
    const QStringList texts = Output.AllTexts();
    for (const QString& text : c.Printed) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    for (const QString& text : c.Absent) EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    const QStringList log = LogRows();
    // An empty Log means the entry must write no row, as for the adjustments list.
    if (QByteArray(c.Log).isEmpty()) {
      EXPECT_EQ(log, QStringList());
    } else {
      ASSERT_EQ(log.size(), 1);
      EXPECT_EQ(log[0], LogRow(c.Log));
    }
    // The fragment is looked for only in the last select recorded for the run.
    const QStringList selects = Selects();
    ASSERT_FALSE(selects.isEmpty());
    EXPECT_TRUE(selects.last().contains(QString::fromLatin1(c.Sql)))
        << selects.last().toStdString();
  }
}

// ADAMS has no reclassification date and BAKER has one 40 days old, so ADAMS printing first shows
// that undated rows sort ahead. No window is scripted for this entry.
TEST_F(SentenceReleaseTest, ReclassificationOrderPutsNeverReclassifiedFirst) {
  RunEntry(QStringLiteral("actXDaysReclass"));
  const QStringList texts = Output.AllTexts();
  const auto adams = texts.indexOf(QStringLiteral("ADAMS, AMY"));
  const auto baker = texts.indexOf(QStringLiteral("BAKER, BEN"));
  ASSERT_GE(adams, 0);
  EXPECT_LT(adams, baker);
}

TEST_F(SentenceReleaseTest, EmptyListsShowTheirMessageAndLogNothing) {
  // These changes empty every list: no cases or releases, no DOC inmates, reclassification dates
  // far in the future and no public records.
  Exec("DELETE FROM JBCASE");
  Exec("DELETE FROM JBHISTO");
  Exec("UPDATE JAILBOOK SET DOC = 0, LASTRECLASSDATE = '2099-01-01 00:00:00'");
  Exec("UPDATE JAILBOOK SET PublicRecord = 0");
  const std::pair<const char*, const char*> cases[] = {
      {"SentencedInmatesReport1Click", "No active inmates were found."},
      {"SentencedInmateswithDOCCases1Click", "No cases were found for any active inmates."},
      {"btnRelShortClick", "There are no inmates that have been released."},
      {"btnRelLongClick", "No released adults inmates found within the specified date/time range."},
      {"JuvRelShortClick", "There are no juveniles that have been released."},
      {"Long2Click", "No cases were found for any released inmates."},
      {"MediaReport1Click", "No active inmates were found."},
      {"InmateswithCaseAdjustments1Click", "No adjustments were found for any active inmates."},
      {"actXDaysReclass", "There are no inmates with 30 day reclass required."},
  };
  // ClearPrompts before each run lets each comparison see only that run's message, and every entry
  // must show exactly one.
  for (const auto& [handler, message] : cases) {
    SCOPED_TRACE(handler);
    Prompts.ClearPrompts();
    Window("03/05/2015", "03/05/2015", "10:00 AM", "11:00 AM");
    RunEntry(QString::fromLatin1(handler));
    EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(message)});
  }
  // Across all nine runs, nothing printed and nothing was logged.
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_EQ(LogRows(), QStringList());
}

TEST_F(SentenceReleaseTest, QuotedFacilityAndCancelledDialog) {
  // A facility code with an apostrophe; every select must double it and never embed it as is.
  dtmJailAdminReports->xsFacilityID = QStringLiteral("O'MAIN");
  Window("03/05/2015", "03/05/2015", "10:00 AM", "11:00 AM");
  RunEntry(QStringLiteral("btnRelLongClick"));
  RunEntry(QStringLiteral("MediaReport1Click"));
  RunEntry(QStringLiteral("SentencedInmatesReport1Click"));
  for (const QString& sql : Selects()) EXPECT_FALSE(sql.contains(QStringLiteral("'O'MAIN'")));
  EXPECT_TRUE(Selects().join(' ').contains(QStringLiteral("'O''MAIN'")));
  // None of the three lists prints for this facility.
  EXPECT_TRUE(Output.Documents.empty());
  Prompts.ClearPrompts();
  // With the date dialog cancelled, the entry ends without a message or a log row.
  Dialogs.SetAnswer(QStringLiteral("cancel"), QStringLiteral("yes"));
  RunEntry(QStringLiteral("btnRelShortClick"));
  EXPECT_EQ(Messages(), QStringList());
  EXPECT_EQ(LogRows(), QStringList());
}

// Called on their own, the helpers turn a NULL into an empty text and day fractions into days,
// hours and minutes.
TEST(SentenceReleaseTexts, DurationsKindsAndAddresses) {
  using namespace SentenceReleaseTexts;
  EXPECT_EQ(Duration(QVariant()), QString());
  EXPECT_EQ(Duration(30.5), QStringLiteral("30d 12h 0m"));
  // 61 minutes, given as a fraction of a day, print as 0d 1h 1m.
  EXPECT_EQ(Duration(1.0 / 24 / 60 * 61), QStringLiteral("0d 1h 1m"));
  // Time worked prints in hours: 2.5 days make 60h 0m.
  EXPECT_EQ(TimeWorked(2.5), QStringLiteral("60h 0m"));
  EXPECT_EQ(TimeWorked(QVariant()), QString());
  EXPECT_EQ(WeekTime(QVariant()), QString());
  const std::pair<int, const char*> kinds[] = {
      {1, "Extra time EARNED from case time worked."},
      {2, "Extra time EARNED because of any incident."},
      {3, "Good conduct time EARNED from case time served."},
      {4, "General time LOST because of any incident."},
      {5, "Good conduct time LOST because of any incident."},
      {9, "9"},
  };
  // Kinds 1 to 5 have texts; any other kind, here 9, prints as its number.
  for (const auto& [kind, text] : kinds) EXPECT_EQ(AdjustmentKind(kind), QString::fromLatin1(text));
  // The true argument hides the address, as for an officer in the media report.
  EXPECT_EQ(Address(QStringLiteral("Elm St"), true), QString());
  EXPECT_EQ(Address(QStringLiteral("Elm St"), false), QStringLiteral("Elm St"));
  EXPECT_EQ(MediaReleaseDate(QVariant()), QStringLiteral("N/A"));
  // The zero date-time 1899-12-30 00:00 counts as no release date, like NULL.
  EXPECT_EQ(MediaReleaseDate(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), QStringLiteral("N/A"));
  // The day count goes in brackets in the title.
  EXPECT_EQ(ReclassTitle(0), QStringLiteral("[0] Days Reclassification Report"));
}

}  // namespace
