/*
 * Runs each chart entry of the statistics catalogue against five bookings, their cases and their
 * charges, then checks the chart it delivers, the SQL it ran, the page texts and its two log rows.
 * The TChartCase table drives one loop test. Each pass clears the recorded statements, documents,
 * log rows and dialog answers, answers the date dialogs when the entry is dated, and runs the
 * entry by its handler name. The other tests cover a quoted facility code, empty results, a
 * failing statement, a cancelled dialog and the bounds of the booking window.
 */
#include "stats/StatsFixture.h"

namespace {

// Four active bookings of the facility and one of another, with cases and
// charges each chart entry counts.
class ChartEntriesTest : public StatsFixture {
 protected:
  // The fixture's facility code is "MAIN  ", so booking 9, filed under "ANNEX ", must appear in no
  // count: age gives 30 three times (bookings 1, 2 and 4) and 41 once (booking 3), not 30 four
  // times.
  void SetUp() override {
    StatsFixture::SetUp();
    AddBooking("JAILBOOK", "1", "2026-03-10", "08:00:00",
               {{"AGE", 30}, {"RACE", "W"}, {"SEX", "M"}});
    AddBooking("JAILBOOK", "2", "2026-03-11", "09:00:00",
               {{"AGE", 30}, {"RACE", "B"}, {"SEX", "F"}});
    AddBooking("JAILBOOK", "3", "2026-03-12", "10:00:00",
               {{"AGE", 41}, {"RACE", "W"}, {"SEX", "M"}});
    AddBooking("JAILBOOK", "4", "2026-03-12", "11:00:00",
               {{"AGE", 30}, {"RACE", "W"}, {"SEX", "M"}});
    AddBooking("JAILBOOK", "9", "2026-03-12", "11:00:00",
               {{"AGE", 30}, {"RACE", "A"}, {"SEX", "M"}, {"FACICODE", "ANNEX "}});
    // Booking 1's most serious case is the sentenced one: its FA case is
    // not counted.
    AddCase("1", "FA", "FELONY AWAITING TRIAL", {{"FIRSTAPPEARANCEDONE", 1}});
    // The fixture gives SF level 2 and FA level 5, so the expectations treat the lower level as
    // the more serious case.
    AddCase("1", "SF", "SENTENCED FELONY");
    AddCase("2", "FA", "FELONY AWAITING TRIAL", {{"FIRSTAPPEARANCEDONE", 1}});
    AddCase("3", "MA", "MISDEMEANOR AWAITING TRIAL", {{"FIRSTAPPEARANCEDONE", 1}});
    AddCase("4", "SM", "SENTENCED MISDEMEANOR");
    AddCase("9", "FA", "FELONY AWAITING TRIAL", {{"FIRSTAPPEARANCEDONE", 1}});
    // Charges 2 and 3 have a NULL and an empty GROUPID, and the offense entries show both as
    // "Unknown", so both forms of a missing group are exercised.
    AddCharge("1", "F", "32012", "SENTENCED");
    AddCharge("2", "F", QVariant(), "PENDING");
    AddCharge("3", "M", "", "PENDING");
    AddCharge("4", "M", "32001", "SENTENCED");
    AddCharge("9", "F", "32003", "PENDING");
  }

  // Answers the four date dialogs with whole days from the first to the last booking day, so every
  // booking of the facility falls inside; dated cases expect the From/To line built from these
  // answers.
  void AnswerRange() {
    Dialogs.SetAnswer("from", "03/10/2026");
    Dialogs.SetAnswer("from-time", "12:00 AM");
    Dialogs.SetAnswer("to", "03/12/2026");
    Dialogs.SetAnswer("to-time", "11:59 PM");
  }
};

// One chart entry and what running it must produce. Points are "series|label|value" with an empty
// series, in drawn order, which puts larger counts first: gender reads M|3 before F|1 though the
// statement orders by SEX.
struct TChartCase {
  const char* Handler;
  // Decides both whether the date dialogs are answered and whether the From/To line must appear on
  // the page.
  bool Dated;
  const char* SqlPart;  // a piece of the statement run
  // Must be found among the page texts.
  const char* Title;
  const char* Caption;  // the document's title: the window caption
  QStringList Points;
  const char* PrintLog;  // "TABLE|NOTE"
  // Same "TABLE|NOTE" form as PrintLog; for the offense entries the view note has a part (", All"
  // or ", Pretrial") that the print note lacks.
  const char* ViewLog;
};

// Case counts follow each booking's most serious case: booking 1 counts only as SF, so pretrial
// felonies find FA once (booking 2) and dated felonies find FA 1 and SF 1. Charge counts take
// every charge of the facility: custody finds PENDING 2 (bookings 2 and 3) and SENTENCED 2
// (bookings 1 and 4).
const TChartCase kCases[] = {
    {"btnAgeClick",
     false,
     "GROUP BY AGE,BOOKNO ORDER BY AGE",
     "Age Demographics",
     "Age Demographics",
     {"|30|3", "|41|1"},
     "JAILBOOK|RaziVorova, Demographics, Age",
     "JAILBOOK|RaziVorova, Demographics, Age"},
    {"btnRaceClick",
     false,
     "GROUP BY RACE,BOOKNO ORDER BY RACE",
     "Race Demographics",
     "Race Demographics",
     {"|W|3", "|B|1"},
     "JAILBOOK|RaziVorova, Demographics, Race",
     "JAILBOOK|RaziVorova, Demographics, Race"},
    {"btnGenderClick",
     false,
     "GROUP BY SEX,BOOKNO ORDER BY SEX",
     "Gender Demographics",
     "Gender Demographics",
     {"|M|3", "|F|1"},
     "JAILBOOK|RaziVorova, Demographics, Gender",
     "JAILBOOK|RaziVorova, Demographics, Gender"},
    {"btnActFelByDateClick",
     true,
     "c.STATUS = 'SFYR') AND ((j.BOOKDATE > '03/10/2026'",
     "Active Felonies by Status with Specified Date/Time",
     "Active Felonies By Date",
     {"|FA|1", "|SF|1"},
     "JBCASE|RaziVorova, Felonies, Active, Specify Date",
     "JBCASE|RaziVorova, Felonies, Active, Specify Date"},
    {"btnPretrialFelClick",
     false,
     "c.FIRSTAPPEARANCEDONE = 1 AND (c.STATUS = 'FVOP' OR",
     "Active Pretrial Felonies by Status",
     "PreTrial Felonies",
     {"|FA|1"},
     "JBCASE|RaziVorova, Felonies, Active, Pretrial, Group By Status",
     "JBCASE|RaziVorova, Felonies, Active, Pretrial, Group By Status"},
    {"btnAllFeloniesClick",
     false,
     "OR c.STATUS = 'SF' OR c.STATUS = 'SFYR') ",
     "Active Felonies by Status",
     "All Active Felonies",
     {"|FA|1", "|SF|1"},
     "JBCASE|RaziVorova, Felonies, Active, All, Group By Status",
     "JBCASE|RaziVorova, Felonies, Active, All, Group By Status"},
    {"btnAllMisdClick",
     false,
     " AND  (c.STATUS = 'MVOP'",
     "Active Misdemeanors by Status",
     "All Active Misdemeanors",
     {"|MA|1", "|SM|1"},
     "JBCASE|RaziVorova, Misdemeaners, Active, All, Group By Status",
     "JBCASE|RaziVorova, Misdemeaners, Active, All, Group By Status"},
    {"btnPretrialMisdClick",
     false,
     "c.FIRSTAPPEARANCEDONE = 1 AND (c.STATUS = 'MVOP' OR",
     "Active Pretrial Misdemeanors by Status",
     "Pretrial Misdemeanors",
     {"|MA|1"},
     "JBCASE|RaziVorova, Misdemeaners, Active, Pretrial, Group By Status",
     "JBCASE|RaziVorova, Misdemeaners, Active, Pretrial, Group By Status"},
    {"btnActMisdByDateClick",
     true,
     "c.STATUS = 'SMYR') AND ((j.BOOKDATE",
     "Active Misdemeanors by Status with Specified Date/Time",
     "Active Misdemeanors By Date",
     {"|MA|1", "|SM|1"},
     "JBCASE|RaziVorova, Misdemeaners, Active, Specify Date",
     "JBCASE|RaziVorova, Misdemeaners, Active, Specify Date"},
    {"btnCustodyClick",
     true,
     " AND ch.ACL <> '' ",
     "Custody Status by Specified Date/Time",
     "Custody Status",
     {"|PENDING|2", "|SENTENCED|2"},
     "JAILBOOK|RaziVorova, Misc. Charts, Custody Status",
     "JAILBOOK|RaziVorova, Misc. Charts, Custody Status"},
    // The offense pie keeps the order of the rows.
    {"Offenses1Click",
     false,
     "ORDER BY ch.ACL",
     "Offenses by Felonies/Misdemeanors",
     "Offenses",
     {"|F|2", "|M|2"},
     "JBCHARGE|RaziVorova, Misc. Charts, Offenses",
     "JBCHARGE|RaziVorova, Misc. Charts, Offenses, All"},
    {"PretrialOffensesClick",
     false,
     "ch.STATUSDESC = 'PENDING' ",
     "Pretrial Offenses by Felonies/Misdemeanors",
     "Offenses",
     {"|F|1", "|M|1"},
     "JBCHARGE|RaziVorova, Misc. Charts, Offenses",
     "JBCHARGE|RaziVorova, Misc. Charts, Offenses, Pretrial"},
    {"btnPretrialOffensesClick",
     false,
     "ch.ACL = 'F' AND ch.STATUSDESC = 'PENDING'",
     "Active Pretrial Felonies by Offense",
     "Felony Offenses",
     {"|Unknown|1"},
     "JBCHARGE|RaziVorova, Felonies, Active, All, Group By Offense",
     "JBCHARGE|RaziVorova, Felonies, Active, Pretrial, Group By Offense"},
    {"FelOffense1Click",
     false,
     "FROM JBCASE c LEFT OUTER JOIN",
     "Active Felonies by Offense",
     "Felony Offenses",
     {"|Unknown|1", "|Robbery|1"},
     "JBCHARGE|RaziVorova, Felonies, Active, All, Group By Offense",
     "JBCHARGE|RaziVorova, Felonies, Active, All, Group By Offense"},
    {"miMisd_Active_All_GroupByOffenseClick",
     false,
     "c.STATUSDESC,ch.GROUPID",
     "Active Misdemeanor by Offense",
     "Misdemeanor Offenses",
     {"|Unknown|1", "|Property|1"},
     "JBCHARGE|RaziVorova, Misdemeaners, Active, All, Group By Offense",
     "JBCHARGE|RaziVorova, Misdemeaners, Active, All, Group By Offense"},
    {"miMisd_Active_Pretrial_GroupByOffenseClick",
     false,
     "ch.ACL = 'M' AND ch.STATUSDESC",
     "Active Pretrial Misdemeanors by Offense",
     "Misdemeanor Offenses",
     {"|Unknown|1"},
     "JBCHARGE|RaziVorova, Misdemeaners, Active, All, Group By Offense",
     "JBCHARGE|RaziVorova, Misdemeaners, Active, Pretrial, Group By Offense"},
    {"btnRelFelByDateClick",
     true,
     " AND ch.ACL = 'F' AND s.[LEVEL] IN",
     "Inactive Felonies by Offense with Specified Date",
     "Felony Releases By Date",
     {"|Unknown|1", "|Robbery|1"},
     "JBCASE|RaziVorova, Felonies, InActive, Specify Date",
     "JBCASE|RaziVorova, Felonies, InActive, Specify Date"},
    {"btnRelMisdByDateClick",
     true,
     " AND ch.ACL = 'M' AND s.[LEVEL] IN",
     "Inactive Misdemeanors by Offense with Specified Date/Time",
     "Misdemeanor Releases By Date",
     {"|Unknown|1", "|Property|1"},
     "JBCASE|RaziVorova, Misdemeaners, InActive, Specify Date",
     "JBCASE|RaziVorova, Misdemeaners, InActive, Specify Date"},
};

// Turns a case's Latin-1 literal into the QString that the joined log fields are compared with.
QString LogOf(const char* tableAndNote) {
  return QString::fromLatin1(tableAndNote);
}

// Equal counts keep the order of the rows (the statement's order).
// Each chart entry: its statement, its window's caption and title, the
// facility under the title, its points in drawn order, and its print row
// followed by its view row.
TEST_F(ChartEntriesTest, EachEntryChartsItsRowsAndLogsPrintThenView) {
  // Shared state is reset first so each pass sees only its own statements, document, log rows and
  // answers; otherwise the one-document and two-log-row checks would also count earlier entries.
  for (const TChartCase& c : kCases) {
    SCOPED_TRACE(c.Handler);
    Statements.clear();
    Output.Documents.clear();
    Exec("DELETE FROM JailTransLog");
    Dialogs.ClearAnswers();
    if (c.Dated) AnswerRange();
    RunEntry(c.Handler);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
    ASSERT_EQ(Output.Documents.size(), 1u);
    EXPECT_EQ(Output.Documents[0].Title, c.Caption);
    const QString statements = Selects().join("\n");
    EXPECT_TRUE(statements.contains(c.SqlPart)) << statements.toStdString();
    EXPECT_EQ(Points(), c.Points);
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.contains(c.Title));
    EXPECT_TRUE(texts.contains("Main Jail"));
    EXPECT_TRUE(texts.contains("Printed On: * User Name: DEMO "));
    // Compared with Dated, so the range line must appear on dated entries and be absent from the
    // others; the times are shown with seconds, so 12:00 AM becomes 12:00:00 AM.
    EXPECT_EQ(texts.contains("From: 03/10/2026  12:00:00 AM        To: 03/12/2026  11:59:00 PM"),
              c.Dated);
    const QStringList log = LogRows();
    ASSERT_EQ(log.size(), 2);
    // A log row splits into event code, table, user, module and note, as the DocTotals log row
    // shows; fields 1 and 4 are matched against the case and field 0 separately.
    const QStringList print = log[0].split('|'), view = log[1].split('|');
    EXPECT_EQ(print[1] + "|" + print[4], LogOf(c.PrintLog));
    EXPECT_EQ(view[1] + "|" + view[4], LogOf(c.ViewLog));
    EXPECT_EQ(print[0], "17");  // etPrint
    EXPECT_EQ(view[0], "19");   // etView
  }
}

// The facility is pasted quoted: a code with a quote neither breaks the
// statement nor reads another facility.
TEST_F(ChartEntriesTest, FacilityWithQuoteIsQuoted) {
  // A code that matches no booking yields no rows, so the message and the empty output also show
  // that the quote did not widen the facility filter.
  dtmJailAdminReports->xsFacilityID = "O'NEIL";
  RunEntry("btnAllFeloniesClick");
  EXPECT_TRUE(Selects().join("\n").contains("j.FACICODE = 'O''NEIL'"));
  EXPECT_EQ(Messages(), QStringList{"There is no data available within the search parameters."});
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(ChartEntriesTest, NoRowsShowsTheMessageAndLogsNothing) {
  Exec("DELETE FROM JBCASE");
  // One undated and one dated entry, both counting cases only, so deleting JBCASE leaves both with
  // no rows.
  for (const char* handler : {"btnPretrialFelClick", "btnActFelByDateClick"}) {
    // Cleared on each pass, because the check expects exactly one message for the entry just run.
    Prompts.ClearPrompts();
    AnswerRange();
    RunEntry(handler);
    EXPECT_EQ(Messages(), QStringList{"There is no data available within the search parameters."});
  }
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

// A failing statement is no longer swallowed: the error is shown and
// nothing is logged or printed.
TEST_F(ChartEntriesTest, DatabaseErrorIsShownAndNothingLogged) {
  // Without JBCHARGE the offense statement fails in the database, and the shown message must name
  // the missing table.
  Exec("DROP TABLE JBCHARGE");
  RunEntry("Offenses1Click");
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].contains("JBCHARGE", Qt::CaseInsensitive))
      << Messages()[0].toStdString();
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(ChartEntriesTest, CancelledDialogDoesNothing) {
  // The custody entry is dated, so its dialog receives the cancel answer and the entry stops
  // before any SELECT runs.
  Dialogs.SetAnswer("cancel", "yes");
  RunEntry("btnCustodyClick");
  EXPECT_TRUE(Selects().isEmpty());
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

// The window: one day counts that day between the two times inclusive;
// several days count the whole days between, the start day from its time
// and the end day up to its time.
TEST_F(ChartEntriesTest, BookingWindowBounds) {
  // Only bookings 3 (MA, 03/12 10:00) and 4 (SM, 03/12 11:00) are misdemeanors. From 10:00 to
  // 11:00 both count, so both ends are inclusive; 10:01 drops booking 3 and 10:59 drops booking 4.
  // From 03/11 11 PM to 03/12 10 AM only booking 3 counts, and from 03/10 8 AM to 03/12 9 AM
  // neither does.
  struct TCase {
    const char *From, *FromTime, *To, *ToTime;
    QStringList Points;
  } cases[] = {
      // Bookings 1 (03/10 8:00), 2 (03/11 9:00), 3 (03/12 10:00), 4 (03/12 11:00).
      {"03/12/2026", "10:00 AM", "03/12/2026", "11:00 AM", {"|MA|1", "|SM|1"}},
      {"03/12/2026", "10:01 AM", "03/12/2026", "11:00 AM", {"|SM|1"}},
      {"03/12/2026", "10:00 AM", "03/12/2026", "10:59 AM", {"|MA|1"}},
      {"03/11/2026", "11:00 PM", "03/12/2026", "10:00 AM", {"|MA|1"}},
      {"03/10/2026", "8:00 AM", "03/12/2026", "9:00 AM", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.From) + " " + c.FromTime + " - " + c.To + " " + c.ToTime);
    // Cleared on each pass so that Points() reads this pass's document, and is empty when the
    // window finds nothing.
    Output.Documents.clear();
    Prompts.ClearPrompts();
    Dialogs.SetAnswer("from", c.From);
    Dialogs.SetAnswer("from-time", c.FromTime);
    Dialogs.SetAnswer("to", c.To);
    Dialogs.SetAnswer("to-time", c.ToTime);
    RunEntry("btnActMisdByDateClick");
    EXPECT_EQ(Points(), c.Points);
  }
}

}  // namespace
