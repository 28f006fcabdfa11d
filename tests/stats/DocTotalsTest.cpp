/*
 * Checks the DOC population table in two ways. BuildDocTable is fed source rows directly and its
 * output is flattened to text lines. The registered DOC entries are run against JBDOCTOTALS
 * snapshots or, when there are none, against today's bookings, and their page texts, page count,
 * messages and log rows are checked. SetUp answers the may-take-time prompt with Yes, so every run
 * gets past it.
 */
#include "stats/DocTotalsEntries.h"
#include "stats/DocTotalsTable.h"
#include "stats/StatsFixture.h"

namespace {

const QString kMayTakeTime = QStringLiteral(
    "Please be aware that this report may take some time \r\nbased on the amount of statistical "
    "data available. Do you want to \r\ncontinue?");

// Describes the status as "DESC " plus its code. A null sex or race sets its Null flag and leaves
// its text empty, which lets the table count NULL under "U".
TDocSourceRow Source(const char* status, bool adult, bool juvenile, const QVariant& sex,
                     const QVariant& race) {
  TDocSourceRow row;
  row.Status = status;
  row.StatusDesc = QStringLiteral("DESC ") + status;
  row.Adult = adult;
  row.Juvenile = juvenile;
  row.SexNull = sex.isNull();
  row.Sex = sex.toString();
  row.RaceNull = race.isNull();
  row.Race = race.toString();
  return row;
}

// Flattens a built table: a heading becomes "# heading", and a data row gives status, total,
// female, male and unknown counts, then one count per race column in the order the races were
// passed. Status is trimmed because its cell ends in a space, as the page text "FA -- DESC FA "
// shows.
QStringList Lines(const std::vector<TDocTableRow>& table) {
  QStringList lines;
  for (const TDocTableRow& row : table) {
    if (!row.Heading.isEmpty()) {
      lines << "# " + row.Heading;
      continue;
    }
    QStringList races;
    for (int count : row.Races) races << QString::number(count);
    lines << QStringLiteral("%1 %2 F%3 M%4 U%5 [%6]")
                 .arg(row.Status.trimmed())
                 .arg(row.Total)
                 .arg(row.Female)
                 .arg(row.Male)
                 .arg(row.Unknown)
                 .arg(races.join(","));
  }
  return lines;
}

// Groups of consecutive rows; "U" takes NULL too; a heading only at a
// change of section, none above a first section that is not the adults'.
TEST(DocTotalsTableTest, GroupsCountsAndHeadings) {
  // These are the race columns, in this order. A race outside them, such as "Q" below, counts in
  // the total and sex columns but in no race column.
  const QStringList races = {"W", "B", "U"};
  struct TCase {
    const char* Name;
    std::vector<TDocSourceRow> Rows;
    QStringList Lines;
  } cases[] = {
      {"adults then juveniles",
       {Source("FA", true, false, "M", "W"), Source("FA", true, false, QVariant(), QVariant()),
        Source("SF", true, false, "F", "U"), Source("FA", false, true, "U", "B")},
       {"# Adults", "FA -- DESC FA 2 F0 M1 U1 [1,0,1]", "SF -- DESC SF 1 F1 M0 U0 [0,0,1]",
        "# Juveniles", "FA -- DESC FA 1 F0 M0 U1 [0,1,0]"}},
      {"no adults",
       {Source("FA", false, false, "M", "Q"), Source("MA", false, true, "F", "W")},
       {"FA -- DESC FA 1 F0 M1 U0 [0,0,0]", "# Juveniles", "MA -- DESC MA 1 F1 M0 U0 [1,0,0]"}},
      {"other after adults",
       {Source("FA", true, false, "M", "W"), Source("FA", false, false, "M", "W")},
       {"# Adults", "FA -- DESC FA 1 F0 M1 U0 [1,0,0]", "# Other",
        "FA -- DESC FA 1 F0 M1 U0 [1,0,0]"}},
  };
  // In the first case the two adult FA rows merge into one line with total 2, and the NULL sex and
  // NULL race land under U. The second case gets no "# Adults" line above a first row that is
  // neither adult nor juvenile. The third case shows "# Other" for such a row after adults.
  for (const TCase& c : cases) EXPECT_EQ(Lines(BuildDocTable(c.Rows, races)), c.Lines) << c.Name;
}

class DocTotalsTest : public StatsFixture {
 protected:
  void SetUp() override {
    StatsFixture::SetUp();
    RegisterDocTotals(Catalogue);
    // These rows supply the DOC table's race columns, W, B and U in this order, as the counted
    // texts show.
    Exec(
        "INSERT INTO CFGRACE (RACE, DESCRIPTION) VALUES ('W', 'WHITE'), ('B', 'BLACK'), "
        "('U', 'UNKNOWN')");
    Prompts.AddAnswer(kMayTakeTime, "Yes");
  }

  void AddSnapshot(const QString& status, const QString& scan, const QVariant& sex,
                   const QVariant& race, bool adult = true) {
    // Static, so UNIQUEKEY values stay distinct across every snapshot added in the process; all
    // snapshots share BOOKNO "B", yet two of them still count as 2.
    static int key = 0;
    Insert("JBDOCTOTALS", {{"STATUS", status},
                           {"STATUSDESC", "DESC " + status},
                           {"ADULT", adult ? 1 : 0},
                           {"JUVENILE", 0},
                           {"SEX", sex},
                           {"RACE", race},
                           {"SCANDATE", scan},
                           {"BOOKNO", "B"},
                           {"UNIQUEKEY", QStringLiteral("S%1").arg(++key)}});
  }
};

// Only snapshots of the range's days count, the end day whole, the "U"
// column with NULL races too.
TEST_F(DocTotalsTest, DateRangeCountsTheRangesSnapshots) {
  AddSnapshot("FA", "2026-03-01 00:05:00", "M", "W");
  AddSnapshot("FA", "2026-03-02 14:30:00", "F", QVariant());
  AddSnapshot("FA", "2026-03-03 00:05:00", "M", "B");  // after the range
  AddSnapshot("FA", "2026-02-28 00:05:00", "M", "B");  // before it
  Dialogs.SetAnswer("from", "03/01/2026");
  Dialogs.SetAnswer("to", "03/02/2026");
  RunEntry("actDOC");
  const QStringList texts = Output.AllTexts();
  ASSERT_EQ(Output.PageCount(), 1);
  const qsizetype at = texts.indexOf("FA -- DESC FA ");
  ASSERT_GE(at, 0) << texts.join("|").toStdString();
  // Total, F, M, U, then the races W, B, U.
  EXPECT_EQ(texts.mid(at + 1, 7), (QStringList{"2", "1", "1", "0", "1", "0", "1"}));
  EXPECT_TRUE(texts.contains("DOC Report"));
  EXPECT_TRUE(texts.contains("Inspection Report -- Population Data"));
  // The dated DOC entry writes no log row, unlike the as-of-now run below.
  EXPECT_TRUE(LogRows().isEmpty());
}

// Without snapshots the run asks, rebuilds today's population and counts
// it (not the empty snapshot table).
TEST_F(DocTotalsTest, WithoutSnapshotsCountsTodaysPopulation) {
  AddBooking("JAILBOOK", "1", "2026-03-01", "08:00:00",
             {{"SEX", "M"}, {"RACE", "W"}, {"ADULT", 1}, {"JUVENILE", 0}});
  AddCase("1", "FA", "FELONY AWAITING TRIAL");
  AddCase("1", "MA", "MISDEMEANOR AWAITING TRIAL");
  // Answered Yes so the run goes on to rebuild today's population instead of stopping.
  Prompts.AddAnswer(
      "The system has not collected any historical DOC data. The report \r\nwill include "
      "information for today's population only.\r\n\r\nPossible reasons:\r\n\r\n1) The "
      "ZaroZazovarIRO is not running.\r\n\r\n2) Less than one day has passed since the "
      "ZaroZazovarIRO was started. \r\n\r\nDo you want to continue?",
      "Yes");
  RunEntry("DOCAsofNowClick");
  const QStringList texts = Output.AllTexts();
  const qsizetype at = texts.indexOf("FA -- FELONY AWAITING TRIAL ");
  ASSERT_GE(at, 0) << texts.join("|").toStdString();
  EXPECT_EQ(texts.mid(at + 1, 7), (QStringList{"1", "0", "1", "0", "1", "0", "0"}));
  // A single JBDOCTEMP row is written for the booking with two cases, and the FA line counts it
  // once.
  EXPECT_EQ(Db->Run("SELECT COUNT(*) FROM JBDOCTEMP").Rows[0][0].toInt(), 1);
  const QStringList log = LogRows();
  ASSERT_EQ(log.size(), 1);
  EXPECT_EQ(log[0], "17|JBCASE|DEMO|Jail Reports Module|Misc Reports, DOC, AsOfNow Report");
}

// A table longer than a page goes on to the next page.
TEST_F(DocTotalsTest, LongTableContinuesOnTheNextPage) {
  // Forty distinct statuses, zero-padded from S00 to S39, give more lines than one page holds; the
  // last of them must still be printed.
  for (int i = 0; i < 40; ++i)
    AddSnapshot(QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')), "2026-03-01 00:05:00", "M",
                "W");
  Dialogs.SetAnswer("from", "03/01/2026");
  Dialogs.SetAnswer("to", "03/01/2026");
  RunEntry("actDOC");
  EXPECT_EQ(Output.PageCount(), 2);
  EXPECT_TRUE(Output.AllTexts().contains("S39 -- DESC S39 "));
}

TEST_F(DocTotalsTest, NoRowsInTheRange) {
  // This snapshot lies outside the April range, so the run ends with the no-inmates message and
  // delivers nothing.
  AddSnapshot("FA", "2026-03-01 00:05:00", "M", "W");
  Dialogs.SetAnswer("from", "04/01/2026");
  Dialogs.SetAnswer("to", "04/02/2026");
  RunEntry("actDOC");
  EXPECT_EQ(Messages().back(), "There are no inmates available within the specified date range.");
  EXPECT_TRUE(Output.Documents.empty());
}

}  // namespace
