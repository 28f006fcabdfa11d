/*
 * Tests the statistics generators behind the release, sentenced and average-length-of-stay charts,
 * both through their catalogue entries and by calling StatsGenerators directly. Bookings go into
 * JAILBOOK or JBHISTO through the fixture, and AddRelease fills in every release flag. A chart
 * window is driven by hand to show that a second Generate replaces the counts and a cancelled one
 * keeps them. Stay averages are checked per year, and JBAVERAGE must be empty after each use.
 */
#include "reports/framework/run/RunContextHolder.h"
#include "stats/ChartWindow.h"
#include "stats/StatsFixture.h"
#include "stats/StatsGenerators.h"

namespace {

class GeneratorsTest : public StatsFixture {
 protected:
  // A released booking of JBHISTO with its release flags.
  void AddRelease(const QString& bookNo, const QString& day, const TRow& flags) {
    // Every flag starts at 0 and the class at GEN, so a booking counts only in the categories its
    // flags turn on; JBHISTO makes it released through the fixture's NAMERELEAS 1, and flags may
    // override any of these.
    TRow row = {{"RELROR", 0},        {"BONDOUT", 0},      {"RELCOURTORDER", 0}, {"RELTXR", 0},
                {"HOLDEXT", 0},       {"RELEXT", 0},       {"RELOTH", 0},        {"RELFUR", 0},
                {"RELTIMESERVED", 0}, {"CLASSCODE", "GEN"}};
    AddBooking("JBHISTO", bookNo, day, "08:00:00", Merged(row, flags));
  }
};

// Each category counts the released bookings booked on the range's days
// (both ends whole), of any facility; a booking with several flags counts
// in each. ROR needs bond-out too; Bond Out needs ROR clear.
TEST_F(GeneratorsTest, ReleaseCategoriesCountTheirBookings) {
  AddRelease("1", "2026-02-01", {{"RELROR", 1}, {"BONDOUT", 1}, {"RELCOURTORDER", 1}});
  AddRelease("2", "2026-02-10", {{"RELROR", 1}});
  AddRelease("3", "2026-02-28", {{"BONDOUT", 1}, {"HOLDEXT", 1}, {"FACICODE", "ANNEX "}});
  AddRelease("4", "2026-02-15",
             {{"RELTXR", 1}, {"RELEXT", 1}, {"RELFUR", 1}, {"RELTIMESERVED", 1}, {"RELOTH", 1}});
  AddRelease("5", "2026-02-16", {{"CLASSCODE", "WEEK"}});
  AddRelease("6", "2026-03-01", {{"RELOTH", 1}});  // after the range
  AddRelease("7", "2026-02-20", {{"RELOTH", 1}, {"NAMERELEAS", 0}});
  // For February, bookings 1 to 5 are released and in range, so the total is 5 (booking 7 has
  // NAMERELEAS 0, booking 6 is in March). ROR counts only booking 1 because booking 2 lacks
  // bond-out. Bond Out counts only booking 3 because booking 1 has ROR. TXR counts booking 3 by
  // HOLDEXT and booking 4 by RELTXR, and booking 5 is a weekender by class code.
  Dialogs.SetAnswer("from", "02/01/2026");
  Dialogs.SetAnswer("to", "02/28/2026");
  RunEntry("btnReleasesClick");
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
  // Each category is its own series with an empty label, hence the double bar.
  EXPECT_EQ(Points(), (QStringList{"Total Inmates||5", "ROR||1", "TXR||2", "RELEXT||1", "RELFUR||1",
                                   "Court Order||1", "Bond Out||1", "Time Served||1",
                                   "Weekenders||1", "Other||1"}));
  const QStringList texts = Texts();
  EXPECT_TRUE(texts.contains("Release Status by Specified Date"));
  EXPECT_TRUE(texts.contains("From: 02/01/2026            To: 02/28/2026 "));
  const QStringList log = LogRows();
  ASSERT_EQ(log.size(), 2);
  EXPECT_EQ(log[0], "17|JBHISTO|DEMO|Jail Reports Module|RaziVorova, Misc. Charts, Releases");
  EXPECT_EQ(log[1], "19|JBHISTO|DEMO|Jail Reports Module|RaziVorova, Misc. Charts, Releases");
  // The TXR dates are literals quoted by the helper, the others bound.
  EXPECT_TRUE(Selects().join("\n").contains(
      "NAMERELEAS = 1 AND BOOKDATE >= '02/01/2026' AND BOOKDATE <= '02/28/2026' AND (RELTXR = 1 "
      "OR HOLDEXT = 1)"));
}

// A second Generate counts the new range in every category and states that
// range alone under the chart.
TEST_F(GeneratorsTest, SecondGenerateReplacesCountsAndHeadings) {
  AddRelease("1", "2026-02-01", {{"RELCOURTORDER", 1}});
  AddRelease("2", "2026-03-10", {{"RELCOURTORDER", 1}});
  AddRelease("3", "2026-03-11", {{"RELCOURTORDER", 1}});
  // The context is a reference into the holder, so the holder is kept for the whole test and
  // outlives the window built on it.
  const TRunContextHolder holder(*dtmJailAdminReports);
  const TRunContext& context = holder.Context();
  const std::vector<TEntryDialog> dialogs = {
      {TEntryDialogKind::dkDateRange, QStringLiteral("Select a Date Range")}};
  TChartWindow window(context, ChartForms::Releases(), "Release Status by Specified Date",
                      NewSelection(context));
  // The generator returns false when the dialogs are cancelled and Generate passes that on; the
  // last checks show the window's data is then left as it was.
  window.SetGenerator([&](TEntrySelection& selection, TChartData& data) {
    if (!AskEntryDialogs(context, dialogs, selection)) return false;
    data = StatsGenerators::CountReleases(*context.Jail, selection);
    return true;
  });
  Dialogs.SetAnswer("from", "02/01/2026");
  Dialogs.SetAnswer("to", "02/28/2026");
  ASSERT_TRUE(window.Generate());
  // Series 5 is Court Order, after Total Inmates, ROR, TXR, RELEXT and RELFUR; February holds only
  // booking 1.
  EXPECT_EQ(window.Data().Series[5].Points[0].Value, 1);
  Dialogs.SetAnswer("from", "03/01/2026");
  Dialogs.SetAnswer("to", "03/31/2026");
  // March holds bookings 2 and 3, so the total and Court Order both become 2 instead of adding to
  // February's counts.
  ASSERT_TRUE(window.Generate());
  EXPECT_EQ(window.Data().Series[0].Points[0].Value, 2);
  EXPECT_EQ(window.Data().Series[5].Title, "Court Order");
  EXPECT_EQ(window.Data().Series[5].Points[0].Value, 2);
  EXPECT_EQ(window.Headings().SubTitles, QStringList{"Main Jail"});
  EXPECT_EQ(window.Headings().SubFooters,
            QStringList{"From: 03/01/2026            To: 03/31/2026 "});
  // A cancelled dialog keeps what was counted.
  Dialogs.SetAnswer("cancel", "yes");
  EXPECT_FALSE(window.Generate());
  EXPECT_EQ(window.Data().Series[0].Points[0].Value, 2);
}

// Sentenced counts judge the most serious case from the live cases, so
// HighestCase empty or left stale by another report changes nothing.
TEST_F(GeneratorsTest, SentencedByYearIgnoresHighestCase) {
  AddBooking("JAILBOOK", "1", "2026-01-05");
  AddCase("1", "SF", "SENTENCED FELONY");
  AddCase("1", "FA", "FELONY AWAITING TRIAL");
  AddBooking("JAILBOOK", "2", "2026-01-06");
  AddCase("2", "FA", "FELONY AWAITING TRIAL");
  AddBooking("JBHISTO", "3", "2025-06-01");
  AddCase("3", "SM", "SENTENCED MISDEMEANOR");
  AddBooking("JBHISTO", "4", "2025-07-01");
  AddCase("4", "SM", "SENTENCED MISDEMEANOR");
  AddBooking("JBHISTO", "5", "2024-07-01");
  AddCase("5", "MA", "MISDEMEANOR AWAITING TRIAL");
  // Booking 1's SF outranks its FA, so 2026 has one sentenced inmate out of two; both 2025 SM
  // bookings from JBHISTO are sentenced, and the 2024 MA booking counts only in the total.
  const QStringList expected = {"Total Inmates|2024|1", "Total Inmates|2025|2",
                                "Total Inmates|2026|2", "Sentenced Inmates|2025|2",
                                "Sentenced Inmates|2026|1"};
  for (const char* highestCase :
       {"",
        "INSERT INTO HighestCase (BOOKNO, STATUS, [LEVEL], UNIQUEKEY) VALUES "
        "('1', 'FA', 5, 'X1'), ('2', 'SF', 2, 'X2')"}) {
    SCOPED_TRACE(highestCase);
    Exec("DELETE FROM HighestCase");
    if (*highestCase) Exec(highestCase);
    Output.Documents.clear();
    Dialogs.SetAnswer("from", "01/01/2024");
    Dialogs.SetAnswer("from-time", "12:00 AM");
    Dialogs.SetAnswer("to", "12/31/2026");
    Dialogs.SetAnswer("to-time", "11:59 PM");
    RunEntry("btnSentencedClick");
    EXPECT_EQ(Points(), expected);
  }
  // Statements accumulate over both passes, so this shows that neither run read HighestCase.
  EXPECT_FALSE(Selects().join("\n").contains("HighestCase"));
}

// The number of years asked for and the expected (year, average) rows, oldest first.
struct TStayCase {
  int Years;
  std::vector<std::pair<int, double>> Averages;
};

// Stays across 1 January and 31 December, register rows, a leap year's
// last day, a year with released bookings only, and a year without
// inmates (0); N years give N rows, the oldest first.
TEST_F(GeneratorsTest, AverageLengthOfStayPerYear) {
  // The expected averages match counting, within each year, the days a stay covers with both ends
  // included. 2024 has H1's 12 days (12/20 to 12/31) and H3's 1, so 13/2. 2025 has H1's 10, H2's
  // 5, H3's 1 and R1's 1, so 17/4.
  Insert("JBHISTO", {{"BOOKNO", "H1"},
                     {"BOOKDATE", "2024-12-20 00:00:00"},
                     {"RELDATE", "2025-01-10 00:00:00"},
                     {"NAMERELEAS", 1}});
  Insert("JBHISTO", {{"BOOKNO", "H2"},
                     {"BOOKDATE", "2025-03-01 00:00:00"},
                     {"RELDATE", "2025-03-05 00:00:00"},
                     {"NAMERELEAS", 1}});
  Insert("JBHISTO", {{"BOOKNO", "H3"},
                     {"BOOKDATE", "2024-12-31 00:00:00"},
                     {"RELDATE", "2025-01-01 00:00:00"},
                     {"NAMERELEAS", 1}});
  // Checked out, still held: counted whatever its release flag.
  Insert("JAILBOOK", {{"BOOKNO", "R1"}, {"BOOKDATE", "2025-12-31 00:00:00"}, {"NAMERELEAS", 1}});
  const TStayCase cases[] = {
      {1, {{2025, 17.0 / 4}}},
      {3, {{2023, 0}, {2024, 13.0 / 2}, {2025, 17.0 / 4}}},
  };
  for (const TStayCase& c : cases) {
    SCOPED_TRACE(c.Years);
    // 2026 is passed as the current year, so N years yield the rows 2026-N to 2025; asking for 3
    // reaches 2023, which has no stays and averages 0.
    const auto rows = StatsGenerators::FillAverages(*dtmJailAdminReports->GetDatabaseConnection(),
                                                    dtmJailAdminReports->tblAveStay, c.Years, 2026);
    ASSERT_EQ(rows.size(), c.Averages.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].Year, c.Averages[i].first);
      EXPECT_DOUBLE_EQ(rows[i].Average, c.Averages[i].second);
    }
  }
  const auto ten = StatsGenerators::FillAverages(*dtmJailAdminReports->GetDatabaseConnection(),
                                                 dtmJailAdminReports->tblAveStay, 10, 2026);
  ASSERT_EQ(ten.size(), 10u);
  EXPECT_EQ(ten.front().Year, 2016);
  EXPECT_EQ(ten.back().Year, 2025);
  // The rows FillAverages writes land in JBAVERAGE through tblAveStay, and EmptyAverages must
  // clear them all.
  StatsGenerators::EmptyAverages(dtmJailAdminReports->tblAveStay);
  EXPECT_EQ(Db->Run("SELECT COUNT(*) FROM JBAVERAGE").Rows[0][0].toInt(), 0);
}

// The entry: the years picked, one bar per year, the print row only, and
// JBAVERAGE empty again afterwards.
TEST_F(GeneratorsTest, AverageLengthOfStayEntry) {
  Insert("JBHISTO", {{"BOOKNO", "H1"},
                     {"BOOKDATE", "2020-01-01 00:00:00"},
                     {"RELDATE", "2020-01-10 00:00:00"},
                     {"NAMERELEAS", 1}});
  // The entry reads the year count from this answer; its last bar is the year before the current
  // one, which holds no stay here.
  Dialogs.SetAnswer("years", "4");
  RunEntry("AverageLengthofStay1Click");
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
  EXPECT_EQ(Points().size(), 4);
  const int last = QDate::currentDate().year() - 1;
  EXPECT_EQ(Points().back(), QStringLiteral("Average Length of Stay|%1|0").arg(last));
  const QStringList texts = Texts();
  EXPECT_TRUE(texts.contains("Average Length of Stay By Year"));
  const QStringList log = LogRows();
  // This entry writes only the print row (17), unlike the release chart, which writes print and
  // view rows.
  ASSERT_EQ(log.size(), 1);
  EXPECT_EQ(log[0],
            "17|JAILBOOK|DEMO|Jail Reports Module|RaziVorova, Misc, Average Length of Stay");
  EXPECT_EQ(Db->Run("SELECT COUNT(*) FROM JBAVERAGE").Rows[0][0].toInt(), 0);
}

TEST_F(GeneratorsTest, YearCountOutsideOneToTenIsRefused) {
  // Zero and eleven lie outside one to ten, and "ten" is not a number; each must be refused with a
  // single message.
  for (const char* years : {"0", "11", "ten"}) {
    Prompts.ClearPrompts();
    Dialogs.SetAnswer("years", years);
    RunEntry("AverageLengthofStay1Click");
    EXPECT_EQ(Messages().size(), 1) << years;
  }
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
  EXPECT_EQ(Db->Run("SELECT COUNT(*) FROM JBAVERAGE").Rows[0][0].toInt(), 0);
}

}  // namespace
