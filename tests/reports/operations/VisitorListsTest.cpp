#include "VisitsFixture.h"

#include "core/RegionalFormats.h"

#include "reports/operations/VisitorListsStatements.h"
#include "reports/operations/VisitorListsTexts.h"

namespace {

struct TListCase {
  const char* Handler;
  const char* From;  // dorm or date range, when the entry asks
  const char* To;
  QStringList Printed;
  QStringList Absent;
  const char* Note;
};

class VisitorListsTest : public VisitsFixture {
 protected:
  void RunCase(const TListCase& c) {
    const QString handler = QString::fromLatin1(c.Handler);
    if (c.From && handler.contains("Dorm"))
      Dorms(QString::fromLatin1(c.From), QString::fromLatin1(c.To));
    else if (c.From)
      Window(QString::fromLatin1(c.From), QString::fromLatin1(c.To));
    RunEntry(handler);
  }
};

TEST_F(VisitorListsTest, EveryEntryPrintsItsVisitorsAndLogsItsRow) {
  const TListCase cases[] = {
      {"btnListActiveByInmateClick",
       nullptr,
       nullptr,
       {"Active Visitor List By Inmate", "GARCIA, ANN", "GARCIA, GARY", "ZED, ZOE", "VANCE, VICTOR",
        "NOMNI, NORA", "THIRD, TOM", "A*1", "A12", "Cell not assigned."},
       {"ELSEWHERE, ELLA", "ANNEX, AL", "REL, RON"},
       "Reports, Visitors, Active, Order By Inmate"},
      {"btnListActiveByDormClick",
       nullptr,
       nullptr,
       {"Active Inmate Visitor List By Dorm", "GARCIA, GARY", "NOVIS, NED", "FIFTH, FAY", "A*1*B"},
       {"ELSEWHERE, ELLA", "ANNEX, AL", "REL, RON"},
       "Reports, Visitors, Active, Order By Dorm"},
      {"InactiveByInmateClick",
       nullptr,
       nullptr,
       {"Inactive Visitor List By Inmate", "ZED, ZOE", "REL, RON", "FOURTH, FLO", "THIRD, TOM"},
       {"GARCIA, GARY", "VANCE, VICTOR"},
       "Reports, Visitors, InActive, Order By Inmate"},
      {"InactiveByDormClick",
       nullptr,
       nullptr,
       {"Inactive Inmate Visitor List By Dorm", "REL, RON", "ZED, ZOE"},
       {"GARCIA, GARY"},
       "Reports, Visitors, InActive, Order By Dorm"},
      // Both ends of the dorm range are in; the visitor query has no
      // facility condition, so the annex's list entry of B2 prints.
      {"VisitorListSpecifyDormClick",
       "A",
       "B",
       {"Active Inmate Visitor List By Specified Dorm", "From Dorm:", "GARCIA, GARY", "NOVIS, NED",
        "FIFTH, FAY", "ELSEWHERE, ELLA"},
       {"ZED, ZOE", "ANNEX, AL"},
       "Visitor Lists, Active, Specify Dorm"},
      {"InactiveSpecifyDormRange1Click",
       "A",
       "C",
       {"Inactive Inmate Visitor List By Specified Dorm", "REL, RON", "ZED, ZOE", "FOURTH, FLO"},
       {"GARCIA, GARY"},
       "Visitor Lists, InActive, Specify Dorm"},
      {"AllBanVistorsClick",
       nullptr,
       nullptr,
       {"Banned Visitors List", "All Banned Visitors", "VANCE, VERA", "V7", "V8", "Yes", "No"},
       {},
       "Reports, Visitors, Banned, Order By Inmate"},
      {"BannedByEntryDateClick",
       "03/01/2015",
       "03/05/2015",
       {"Entry Dates: 03/01/2015 - 03/05/2015", "Entry Date: 03/01/2015", "V7"},
       {"V8"},
       "Reports, Visitors, Banned, Order By Inmate"},
      // The end bound is midnight of its day, which a ban expiring that day
      // meets.
      {"ByExpirationDateClick",
       "05/01/2015",
       "06/01/2015",
       {"Expiration Dates: 05/01/2015 - 06/01/2015", "V7", "06/01/2015"},
       {"V8", "Permanent Ban"},
       "Reports, Visitors, Banned, Order By Inmate"},
  };
  for (const TListCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    Output.Documents.clear();
    Exec("DELETE FROM JailTransLog");
    Prompts.ClearPrompts();
    RunCase(c);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" / ").toStdString();
    const QStringList texts = Output.AllTexts();
    for (const QString& text : c.Printed) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    for (const QString& text : c.Absent) EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    EXPECT_EQ(LogRows(), QStringList{QStringLiteral("17|JBVISIT|DEMO|Jail Reports Module|") +
                                     QString::fromLatin1(c.Note)});
  }
}

TEST_F(VisitorListsTest, AnEmptyBookingTableStopsBeforeAnyVisitorQuery) {
  const struct {
    const char* Handler;
    const char* Table;
  } cases[] = {{"btnListActiveByInmateClick", "JAILBOOK"},
               {"btnListActiveByDormClick", "JAILBOOK"},
               {"InactiveByInmateClick", "JBHISTO"},
               {"InactiveByDormClick", "JBHISTO"}};
  Exec("DELETE FROM JAILBOOK");
  Exec("DELETE FROM JBHISTO");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Handler);
    Statements.clear();
    Prompts.ClearPrompts();
    RunEntry(QString::fromLatin1(c.Handler));
    EXPECT_EQ(Messages(), QStringList{"There is not an inmate on the list to print."});
    EXPECT_EQ(Selects(), QStringList{QStringLiteral("SELECT BOOKNO FROM ") + c.Table});
  }
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(VisitorListsTest, NothingFoundEndsTheRunWithItsMessage) {
  const struct {
    const char* Handler;
    const char* From;
    const char* To;
    const char* Message;
  } cases[] = {
      {"btnListActiveByInmateClick", nullptr, nullptr,
       "No visitors were found for active inmates."},
      {"InactiveByDormClick", nullptr, nullptr, "No visitors were found for inactive inmates."},
      // A dorm range that starts after its end finds nobody.
      {"VisitorListSpecifyDormClick", "C", "A", "No active inmates with visitors were found."},
      {"InactiveSpecifyDormRange1Click", "C", "A",
       "No inactive inmates with visitors list were found."},
      {"AllBanVistorsClick", nullptr, nullptr, "No banned visitors were found ."},
      // A reversed range finds nothing either.
      {"BannedByEntryDateClick", "03/05/2015", "03/01/2015", "No banned visitors were found ."},
  };
  Exec(
      "DELETE FROM JBVISIT WHERE STATUS = 2 OR INM_BOOKNO IN ('B1', 'B2', 'B3', 'B4') OR "
      "INM_BOOKNO LIKE 'H%'");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Handler);
    Prompts.ClearPrompts();
    RunCase({c.Handler, c.From, c.To, {}, {}, ""});
    EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(c.Message)});
  }
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(VisitorListsTest, AVisitorWithoutAMasterNameRecordPrintsAnUntickedWarrant) {
  // Bans are list entries too; without them each booking's visitors sort apart.
  Exec("DELETE FROM JBVISIT WHERE STATUS = 2");
  RunEntry("btnListActiveByInmateClick");
  // GARCIA, ANN: ABLE, VANCE; GARCIA, GARY: NOMNI (no record), VANCE; NOVIS:
  // FIFTH; ZED: THIRD.
  EXPECT_EQ(WarrantBoxes(), (std::vector<bool>{false, true, false, true, false, false}));
}

TEST_F(VisitorListsTest, SameNamedInmatesOfADormKeepTheirGroupsWhole) {
  RunEntry("btnListActiveByDormClick");
  ASSERT_EQ(Selects().size(), 2);
  EXPECT_TRUE(Selects().at(1).endsWith(
      "ORDER BY JB.POD, JB.LNAME, JB.MNAME, JB.TITLE, JB.FNAME, JB.BOOKNO, JV.LNAME"));
  EXPECT_EQ(Printed("GARCIA, ANN"), 1);
  EXPECT_EQ(Printed("GARCIA, GARY"), 1);
  const QStringList texts = Output.AllTexts();
  EXPECT_LT(texts.indexOf("ABLE, ADA"), texts.indexOf("GARCIA, GARY"));
  EXPECT_GT(texts.indexOf("NOMNI, NORA"), texts.indexOf("GARCIA, GARY"));
}

TEST_F(VisitorListsTest, OneBannedBodyPerVisitorAndSameNamedVisitorsApart) {
  RunEntry("AllBanVistorsClick");
  // V7 is banned for two inmates and prints once; V8 shares V7's name.
  EXPECT_EQ(Printed("VANCE, VERA"), 2);
  EXPECT_EQ(Printed("V7"), 1);
  EXPECT_EQ(Printed("V8"), 1);
  ASSERT_EQ(Selects().size(), 1);
  EXPECT_TRUE(Selects().at(0).endsWith(" ORDER BY V.LNAME, V.FNAME, V.MNAME, V.VECSOID"));
}

TEST_F(VisitorListsTest, TheBannedRangeIsBoundAsDates) {
  Window("03/01/2015", "03/10/2015");
  RunEntry("BannedByEntryDateClick");
  ASSERT_EQ(Selects().size(), 1);
  EXPECT_TRUE(
      Selects().at(0).contains(" And Date Between :StartDate and :EndDate ORDER BY "
                               "StartDate, V.LNAME, V.FNAME, V.MNAME, V.VECSOID"));
  const TStatement statement = VisitorListsStatements::BannedVisitors(
      VisitorListsStatements::TBannedReport::brByExpirationDate, "MAIN", QDate(2015, 3, 1),
      QDate(2015, 3, 10));
  EXPECT_EQ(statement.Param("StartDate"), QVariant(QDateTime(QDate(2015, 3, 1), {}, Qt::UTC)));
  EXPECT_EQ(statement.Param("EndDate"), QVariant(QDateTime(QDate(2015, 3, 10), {}, Qt::UTC)));
  EXPECT_TRUE(statement.Sql.contains(" And Expired Between :StartDate and :EndDate"));
  // Both V7 bans and the V8 ban entered on the end day.
  EXPECT_EQ(Printed("V7"), 1);
  EXPECT_EQ(Printed("V8"), 1);
}

TEST_F(VisitorListsTest, ADayFirstDateFormatReadsTheSameBans) {
  const struct {
    const char* ShortDateFormat;
    const char* From;
    const char* To;
  } cases[] = {{"mm/dd/yyyy", "03/02/2015", "03/10/2015"},
               {"dd/mm/yyyy", "02/03/2015", "10/03/2015"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ShortDateFormat);
    UseShortDateFormat(c.ShortDateFormat);
    Output.Documents.clear();
    Window(c.From, c.To);
    RunEntry("BannedByEntryDateClick");
    // Only V8's ban was entered in the range.
    EXPECT_EQ(Printed("V7"), 0);
    EXPECT_EQ(Printed("V8"), 1);
    EXPECT_EQ(Printed(QStringLiteral("Entry Dates: ") + c.From + " - " + c.To), 1);
  }
}

TEST(VisitorListsTexts, CellsPrintUpToTheirLastStar) {
  const struct {
    const char* Stored;
    const char* Printed;
  } cases[] = {{"A*1*B", "A*1"},
               {"A12", "A12"},
               {"", "Cell not assigned."},
               {"  ", "Cell not assigned."},
               {"A*", "A"}};
  for (const auto& c : cases)
    EXPECT_EQ(VisitorListsTexts::CellText(QString::fromLatin1(c.Stored)),
              QString::fromLatin1(c.Printed))
        << c.Stored;
}

TEST(VisitorListsTexts, NamesAndAddressesLeaveOutEmptyParts) {
  using namespace VisitorListsTexts;
  EXPECT_EQ(PersonName(" GARCIA ", "ANN", QString(), "JR"), "GARCIA JR, ANN");
  EXPECT_EQ(PersonName("GARCIA", "ANN", "B"), "GARCIA, ANN B");
  EXPECT_EQ(AddressText("12", "", "ELM ST"), "12 ELM ST");
  EXPECT_EQ(AddressText("", " ", ""), "");
  EXPECT_EQ(CommentText(true, QString()), "No comments available.");
  EXPECT_EQ(DormHeading(true, QString()),
            "These cells are not assigned to a dorm or a cell has not been assigned.");
}

}  // namespace
