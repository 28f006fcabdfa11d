#include "reports/inmates/CountsTestSupport.h"
#include "reports/inmates/ReleaseDatesFixture.h"

namespace {

const QString kLog = QStringLiteral("17|JAILBOOK|DEMO|Jail Reports Module|");
const QString kShortNote = QStringLiteral("Misc Reports, To Be Released, Short Report");
const QString kLongNote = QStringLiteral("Misc Reports, To Be Released, Long (with Cases) Report");

// Released: on 03/04 EVANS (15:00, another jurisdiction); on 03/05 DAVIS
// (08:30, no jurisdiction), CARTER (09:00, a juvenile), ADAMS (10:00:00;
// a case with two charges and one without charges) and BAKER (10:00:30).
// Due: FOX at 03/05 14:30, whose cases end at the latest 03/06 10:00;
// GRAY at 03/06 09:00, whose case ends 03/05 12:00; HILL at 03/09 with no
// case.
class ReleaseDatesTest : public ReleaseDatesFixture {
 protected:
  void SetUp() override {
    ReleaseDatesFixture::SetUp();
    AddReleased("R5", "EVANS", "EVE", "2026-03-04", "15:00:00", {{"JURISDICTION", "BAKER COUNTY"}});
    AddReleased("R4", "DAVIS", "DEE", "2026-03-05", "08:30:00", {{"JURISDICTION", QVariant()}});
    AddReleased("R3", "CARTER", "CY", "2026-03-05", "09:00:00", {{"ADULT", 0}, {"JUVENILE", 1}});
    AddReleased("R1", "ADAMS", "ANN", "2026-03-05", "10:00:00");
    AddReleased("R2", "BAKER", "BOB", "2026-03-05", "10:00:30");
    AddCase("R1", "C1", {{"BONDLEO", 1}, {"BONDLEOAUTH", "SGT HILL"}, {"BONDLEOAMOUNT", 1500}});
    AddCharge("R1", "C1", "1", "BURGLARY", 100);
    AddCharge("R1", "C1", "2", "TRESPASS", 50);
    AddCase("R1", "C2");

    AddActive("A1", "FOX", "FAY", "2026-03-05 14:30:00");
    AddCase("A1", "K1", {{"CASEESTIMATEDENDTIME", "2026-03-06 10:00:00"}});
    AddCase("A1", "K2", {{"CASEESTIMATEDENDTIME", "2026-03-05 09:00:00"}});
    AddActive("A2", "GRAY", "GUS", "2026-03-06 09:00:00");
    AddCase("A2", "K3", {{"CASEESTIMATEDENDTIME", "2026-03-05 12:00:00"}});
    AddActive("A3", "HILL", "HAL", "2026-03-09 09:00:00");
    Statements.clear();
    StatementParams.clear();
  }

  void ReleaseRange() { Range("03/04/2026 09:00 AM", "03/05/2026 10:00 AM"); }
  void DueDay() { Range("03/05/2026", "03/05/2026"); }

  // The values of the "Inmates Released:" (or other) counter, in order.
  QStringList Counts(const QString& caption) const {
    QStringList counts;
    const QStringList texts = Output.AllTexts();
    for (int i = 0; i + 1 < texts.size(); ++i)
      if (texts[i] == caption) counts << texts[i + 1];
    return counts;
  }
};

struct TEntryCase {
  const char* Handler;
  bool Due;  // the date range dialog; else the date/time range
  QStringList Listed;
  QStringList Left;
  QString Title;
  QString Log;  // empty: none
};

TEST_F(ReleaseDatesTest, EachEntryListsItsBookingsPrintsItsTitleAndLogsAsItShould) {
  const TEntryCase cases[] = {
      {"ShortRptClick",
       false,
       {"EVANS", "DAVIS", "CARTER", "ADAMS"},
       {"BAKER", "FOX"},
       "Inmates By Release Date/Time",
       {}},
      {"LongRptClick",
       false,
       {"EVANS", "DAVIS", "CARTER", "ADAMS", "BURGLARY", "TRESPASS"},
       {"BAKER"},
       "Inmates By Release Date with Cases/Charges",
       {}},
      // Whole days; adults only.
      {"ByReleaseDateGroupedbyJurisdictionShortClick",
       false,
       {"EVANS", "DAVIS", "ADAMS", "BAKER"},
       {"CARTER"},
       "Inmates By Release Date/Time Grouped by Jurisdiction",
       {}},
      {"ByReleaseDateGroupedbyJurisdictionLongClick",
       false,
       {"EVANS", "DAVIS", "ADAMS", "BAKER", "BURGLARY"},
       {"CARTER"},
       "Inmates By Release Date with Cases/Charges Grouped By Jurisdiction",
       {}},
      {"FutureInmatesToBeRelease1Click",
       true,
       {"FOX"},
       {"GRAY", "HILL", "ADAMS"},
       "Inmates to be Released",
       kLog + kShortNote},
      {"ToBeReleasedLongClick",
       true,
       {"FOX", "K1", "K2"},
       {"GRAY", "HILL"},
       "Inmates to be Released with Cases",
       kLog + kLongNote},
      // Due by the latest estimated end of the cases.
      {"Short2Click", true, {"GRAY"}, {"FOX", "HILL"}, "Inmates to be Released", kLog + kLongNote},
      {"LongCasePictures1Click",
       true,
       {"GRAY", "K3"},
       {"FOX", "HILL"},
       "Inmates to be Released with Cases",
       kLog + kLongNote},
  };
  for (const TEntryCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    Output.Documents.clear();
    Exec("DELETE FROM JailTransLog");
    if (c.Due)
      DueDay();
    else
      ReleaseRange();
    RunEntry(QString::fromLatin1(c.Handler));
    ASSERT_EQ(Output.Documents.size(), 1u) << Messages().join('\n').toStdString();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    const QString printed = Printed();
    for (const QString& name : c.Listed) EXPECT_TRUE(printed.contains(name)) << name.toStdString();
    for (const QString& name : c.Left) EXPECT_FALSE(printed.contains(name)) << name.toStdString();
    EXPECT_TRUE(Output.PageTexts(1).contains(c.Title));
    EXPECT_EQ(LogRows(), c.Log.isEmpty() ? QStringList() : QStringList{c.Log});
  }
}

TEST_F(ReleaseDatesTest, AnEmptyRangeTellsTheEntrysMessageAndLogsNothing) {
  const struct {
    const char* Handler;
    bool Due;
    const char* Message;
  } cases[] = {
      {"ShortRptClick", false, "There are no records that match your search."},
      {"LongRptClick", false, "There are no records that match your search."},
      {"ByReleaseDateGroupedbyJurisdictionShortClick", false,
       "There are no records that match your search."},
      {"ByReleaseDateGroupedbyJurisdictionLongClick", false,
       "There are no records that match your search."},
      {"FutureInmatesToBeRelease1Click", true, "There are no inmates to be released."},
      {"ToBeReleasedLongClick", true, "No inmates are to be released within specified date range."},
      {"Short2Click", true, "No inmates are to be released within specified date range."},
      {"LongCasePictures1Click", true,
       "No inmates are to be released within specified date range."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Handler);
    Prompts.ClearPrompts();
    Range(c.Due ? "01/01/2020" : "01/01/2020 08:00 AM",
          c.Due ? "01/02/2020" : "01/02/2020 08:00 AM");
    RunEntry(QString::fromLatin1(c.Handler));
    EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(c.Message)});
    EXPECT_TRUE(Output.Documents.empty());
    EXPECT_TRUE(LogRows().isEmpty());
  }
}

TEST_F(ReleaseDatesTest, TheReleaseRangeEndsAtTheStartOfItsEndMinute) {
  Range("03/05/2026 09:30 AM", "03/05/2026 10:00 AM");
  RunEntry("ShortRptClick");
  ASSERT_EQ(Output.Documents.size(), 1u) << Messages().join('\n').toStdString();
  EXPECT_TRUE(Printed().contains("ADAMS")) << "released at 10:00:00";
  EXPECT_FALSE(Printed().contains("BAKER")) << "released at 10:00:30";
  EXPECT_FALSE(Printed().contains("CARTER")) << "released at 09:00, before the range";
  EXPECT_EQ(After("From:"), "03/05/2026 09:30:00 AM");
  EXPECT_EQ(After("To:"), "03/05/2026 10:00:00 AM");
}

TEST_F(ReleaseDatesTest, JurisdictionListsTakeTheRangesWholeDays) {
  // Released at 08:00 on the first day, before the range's start time.
  AddReleased("R6", "FROST", "FLO", "2026-03-04", "08:00:00");
  for (const char* handler : {"ShortRptClick", "ByReleaseDateGroupedbyJurisdictionShortClick",
                              "ByReleaseDateGroupedbyJurisdictionLongClick"}) {
    SCOPED_TRACE(handler);
    Output.Documents.clear();
    Range("03/04/2026 09:00 AM", "03/04/2026 08:00 PM");
    RunEntry(QString::fromLatin1(handler));
    ASSERT_EQ(Output.Documents.size(), 1u);
    EXPECT_EQ(Printed().contains("FROST"), QByteArray(handler) != "ShortRptClick");
    EXPECT_TRUE(Printed().contains("EVANS"));
  }
}

TEST_F(ReleaseDatesTest, CountersCountTheirOwnDayAndJurisdiction) {
  const struct {
    const char* Handler;
    QStringList Released;
    QStringList Jurisdictions;
  } cases[] = {
      // Detail lines per day.
      {"ShortRptClick", {"1", "3"}, {}},
      // Bookings per day, though ADAMS prints three rows.
      {"LongRptClick", {"1", "3"}, {}},
      // Jurisdictions in order: none, BAKER COUNTY, CLAY COUNTY.
      {"ByReleaseDateGroupedbyJurisdictionShortClick", {"1", "1", "2"}, {"1", "1", "2"}},
      // Each day counts its own jurisdiction's releases, not those without.
      {"ByReleaseDateGroupedbyJurisdictionLongClick", {"1", "1", "2"}, {"1", "1", "2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Handler);
    Output.Documents.clear();
    ReleaseRange();
    RunEntry(QString::fromLatin1(c.Handler));
    ASSERT_EQ(Output.Documents.size(), 1u);
    EXPECT_EQ(Counts("Inmates Released:"), c.Released);
    EXPECT_EQ(Counts("Jurisdiction:"), c.Jurisdictions);
  }
  // The bookings without a jurisdiction come first, under an empty name.
  EXPECT_EQ(Counts("Jurisdiction: "),
            QStringList({"Release Date:", "BAKER COUNTY", "CLAY COUNTY"}));
}

TEST_F(ReleaseDatesTest, LongListsPrintACaseWithoutChargesAndKeepBookingsOfOneNameApart) {
  // A second booking of ADAMS, ANN released the same day; its case number
  // sorts between the first booking's two.
  AddReleased("R7", "ADAMS", "ANN", "2026-03-05", "09:45:00");
  AddCase("R7", "C15");
  AddCharge("R7", "C15", "1", "ROBBERY", 75);
  ReleaseRange();
  RunEntry("LongRptClick");
  ASSERT_EQ(Output.Documents.size(), 1u);
  const QStringList texts = Output.AllTexts();
  EXPECT_EQ(texts.count("R1"), 1);
  EXPECT_EQ(texts.count("R7"), 1);
  EXPECT_EQ(Counts("Case No:"), QStringList({"C1", "C2", "C15"}));
  EXPECT_EQ(Counts("Inmates Released:"), QStringList({"1", "4"}));
  // C1's charges and their total, then C2 with no charge line and no total.
  EXPECT_EQ(Counts("Charge Bond Amount"), QStringList({"$100.00", "$50.00", "$75.00"}));
  EXPECT_TRUE(texts.contains("$150.00"));
  EXPECT_EQ(After("Bond Given By"), "SGT HILL");
  EXPECT_EQ(After("Bond Amount"), "$1,500.00");
  EXPECT_EQ(After("Bond Given By", 1), "No Bond");
}

TEST_F(ReleaseDatesTest, NamesAreCutTo23CharactersInTheReleaseLists) {
  AddReleased("R8", "WASHINGTONBERRYFIELD", "MAXIMILIAN", "2026-03-05", "09:50:00");
  for (const char* handler : {"ShortRptClick", "LongRptClick"}) {
    SCOPED_TRACE(handler);
    Output.Documents.clear();
    ReleaseRange();
    RunEntry(QString::fromLatin1(handler));
    const QStringList texts = Output.AllTexts();
    EXPECT_TRUE(texts.contains("WASHINGTONBERRYFIELD, M"));
    EXPECT_TRUE(texts.contains("ADAMS, ANN Q           ")) << "padded to 23";
  }
}

TEST_F(ReleaseDatesTest, ACaseSealedToTheUserShowsOnlyItsCover) {
  Exec("UPDATE JBCASE SET SEAL = 1 WHERE CASENO IN ('C1', 'K1')");
  LogInAs(QStringLiteral("CLERK"));
  for (const char* handler : {"LongRptClick", "ToBeReleasedLongClick"}) {
    SCOPED_TRACE(handler);
    Output.Documents.clear();
    if (QByteArray(handler) == "LongRptClick")
      ReleaseRange();
    else
      DueDay();
    RunEntry(QString::fromLatin1(handler));
    ASSERT_EQ(Output.Documents.size(), 1u);
    const QStringList texts = Output.AllTexts();
    EXPECT_EQ(texts.count("Sealed Case"), 1);
    EXPECT_FALSE(texts.contains("BURGLARY"));
    EXPECT_FALSE(texts.contains("K1"));
    EXPECT_FALSE(texts.contains("$150.00")) << "no total gives sealed charges away";
  }
  EXPECT_TRUE(Output.AllTexts().contains("K2"));
}

TEST_F(ReleaseDatesTest, ToBeReleasedTodayListsEveryTimeOfToday) {
  const QDate today = QDate::currentDate();
  const auto at = [](const QDate& day, const char* time) {
    return day.toString("yyyy-MM-dd ") + QLatin1String(time);
  };
  AddActive("T1", "IVES", "IDA", at(today, "00:00:00"));
  AddActive("T2", "JONES", "JO", at(today, "23:59:00"));
  AddActive("T3", "KING", "KAY", at(today.addDays(1), "00:00:00"));
  AddActive("T4", "LANE", "LU", at(today.addDays(-1), "23:59:00"));
  // The dialog's dates both start at today.
  for (const char* handler : {"FutureInmatesToBeRelease1Click", "ToBeReleasedLongClick"}) {
    SCOPED_TRACE(handler);
    Output.Documents.clear();
    RunEntry(QString::fromLatin1(handler));
    ASSERT_EQ(Output.Documents.size(), 1u) << Messages().join('\n').toStdString();
    const QString printed = Printed();
    EXPECT_TRUE(printed.contains("IVES"));
    EXPECT_TRUE(printed.contains("JONES"));
    EXPECT_FALSE(printed.contains("KING"));
    EXPECT_FALSE(printed.contains("LANE"));
  }
}

TEST_F(ReleaseDatesTest, EstimatedListsPlaceABookingOnceUnderItsLatestCaseEnd) {
  // HILL's outer booking has no case: the estimate is his own, not another's.
  Range("03/06/2026", "03/06/2026");
  RunEntry("Short2Click");
  ASSERT_EQ(Output.Documents.size(), 1u) << Messages().join('\n').toStdString();
  EXPECT_EQ(Output.AllTexts().count("A1"), 1);
  EXPECT_EQ(After("Estimated Release Date:"), "03/06/2026");
  EXPECT_FALSE(Printed().contains("HILL"));
  EXPECT_FALSE(Printed().contains("GRAY"));

  Output.Documents.clear();
  Range("03/06/2026", "03/06/2026");
  RunEntry("LongCasePictures1Click");
  ASSERT_EQ(Output.Documents.size(), 1u);
  EXPECT_EQ(Counts("Case No"), QStringList({"K1", "K2"}));
  EXPECT_EQ(Output.AllTexts().count("Estimated Release Date:"), 1);
}

TEST_F(ReleaseDatesTest, TheDaysHeadingHeadsEachPageItsBookingsRunOnto) {
  for (int i = 0; i < 20; ++i)
    AddActive(QStringLiteral("P%1").arg(i, 2, 10, QChar('0')), QStringLiteral("PAGE%1").arg(i),
              "PAT", "2026-03-05 16:00:00");
  DueDay();
  RunEntry("ToBeReleasedLongClick");
  ASSERT_EQ(Output.Documents.size(), 1u);
  ASSERT_GE(Output.PageCount(), 2);
  for (int page = 1; page <= Output.PageCount(); ++page)
    EXPECT_EQ(Output.PageTexts(page).count("Release Date"), 1) << "page " << page;
}

TEST_F(ReleaseDatesTest, AFacilityCodeWithAQuoteIsBoundNotPasted) {
  dtmJailAdminReports->xsFacilityID = QStringLiteral("O'MAIN");
  for (const char* handler :
       {"ShortRptClick", "LongRptClick", "ByReleaseDateGroupedbyJurisdictionShortClick",
        "ByReleaseDateGroupedbyJurisdictionLongClick", "FutureInmatesToBeRelease1Click",
        "ToBeReleasedLongClick", "Short2Click", "LongCasePictures1Click"}) {
    SCOPED_TRACE(handler);
    Prompts.ClearPrompts();
    const QByteArray name(handler);
    if (name.endsWith("RptClick") || name.startsWith("ByReleaseDate"))
      Range("03/04/2026 12:00 AM", "03/06/2026 11:59 PM");
    else
      Range("03/04/2026", "03/06/2026");
    RunEntry(QString::fromLatin1(handler));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().first().startsWith("There are no") ||
                Messages().first().startsWith("No inmates"))
        << Messages().first().toStdString();
  }
}

TEST_F(ReleaseDatesTest, ACancelledDialogRunsNothing) {
  Dialogs.SetAnswer("cancel", "yes");
  for (const char* handler : {"ShortRptClick", "FutureInmatesToBeRelease1Click"}) {
    RunEntry(QString::fromLatin1(handler));
    EXPECT_TRUE(Selects().isEmpty());
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(LogRows().isEmpty());
    EXPECT_TRUE(Output.Documents.empty());
  }
}

TEST_F(ReleaseDatesTest, ADayFirstShortDateReadsTheSameRowsAndPrintsDaysDayFirst) {
  ReleaseRange();
  RunEntry("ShortRptClick");
  ASSERT_FALSE(StatementParams.empty());
  const std::vector<TDbParam> monthFirst = StatementParams.back();
  const QStringList monthFirstTexts = Output.AllTexts();
  StatementParams.clear();
  Output.Documents.clear();
  {
    const TDayFirstDates formats;
    Range("04/03/2026 09:00 AM", "05/03/2026 10:00 AM");
    RunEntry("ShortRptClick");
  }
  ASSERT_EQ(Output.Documents.size(), 1u);
  ASSERT_FALSE(StatementParams.empty());
  ASSERT_EQ(StatementParams.back().size(), monthFirst.size());
  for (size_t p = 0; p < monthFirst.size(); ++p)
    EXPECT_EQ(StatementParams.back()[p].Value, monthFirst[p].Value);
  EXPECT_EQ(After("Release Date:"), "04/03/2026");
  EXPECT_TRUE(monthFirstTexts.contains("03/04/2026"));
}

}  // namespace
