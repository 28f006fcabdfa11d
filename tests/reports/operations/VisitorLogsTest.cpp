#include "VisitsFixture.h"

#include "reports/framework/run/EntrySelection.h"
#include "reports/operations/VisitorLogsStatements.h"

namespace {

const QString kFrom = QStringLiteral("03/05/2015 08:00 AM");
const QString kTo = QStringLiteral("03/05/2015 02:07 PM");

struct TLogCase {
  const char* Handler;
  bool Dorms;  // the entry asks for dorms A to C too
  QStringList Printed;
  QStringList Absent;
  const char* Note;
};

class VisitorLogsTest : public VisitsFixture {
 protected:
  void RunCase(const char* handler, bool dorms, const QString& from = kFrom,
               const QString& to = kTo) {
    Window(from, to);
    if (dorms) Dorms(QStringLiteral("A"), QStringLiteral("C"));
    RunEntry(QString::fromLatin1(handler));
  }
};

// The window runs from 08:00:00 to 14:07:59 of the day: K1 and K2 are in,
// K3 (14:08) is out; K4, K6 and K7 are visits of released bookings.
TEST_F(VisitorLogsTest, EveryEntryPrintsTheVisitsOfItsSideInTheWindow) {
  const QString active = QStringLiteral("Visitor Logs, Active, ");
  const QString inactive = QStringLiteral("Visitor Logs, InActive, ");
  const TLogCase cases[] = {
      {"btnActiveLogSpecificDateClick",
       false,
       {"Active Inmate Visitation Log Ordered by Date/Time", "By Specific Date/Time of Visit",
        "VANCE, VICTOR", "NOMNI, NORA", "THIRD, TOM", "08:00:00 AM  11:00:00 PM",
        "02:07:30 PM  11:00:00 PM", "Scheduled Date/Time: 03/05/2015 07:45 AM",
        "Scheduled Date/Time: None"},
       {"GARCIA, ANN", "FOURTH, FLO", "09:10:00 AM  11:00:00 PM"},
       "Specify Date/Time, Order By Date/Time"},
      {"ActiveVisitLogbyVisitorClick",
       false,
       {"Active Inmate Visitation Log Ordered by Visitor", "VANCE, VICTOR", "GARCIA, GARY"},
       {"GARCIA, ANN", "REL, RON"},
       "Specify Date/Time, Order By Visitor"},
      {"ActiveVisitLogbyInmateClick",
       false,
       {"Active Inmate Visitation Log Ordered by Inmate", "GARCIA, GARY", "ZED, ZOE"},
       {"GARCIA, ANN", "REL, RON"},
       "Specify Date/Time, Order By Inmate"},
      {"ActiveVisitLogDorm1Click",
       false,
       {"Active Inmate Visitation Log by Dorm", "GARCIA, GARY", "VANCE, VICTOR",
        "08:00:00 AM / 11:00:00 PM"},
       {"GARCIA, ANN", "REL, RON"},
       "Specify Date/Time, Order By Dorm"},
      {"btnActiveLogSpecificDormClick",
       true,
       {"Active Inmate Visitation Log", "By Specific Dorm and Date/Time of Visit",
        "From Dorm:", "GARCIA, GARY", "ZED, ZOE", "NOVIS, NED"},
       {"REL, RON", "09:10:00 AM  11:00:00 PM"},
       "Specify Dorm and Date/Time"},
      {"InactiveLogBySpecificDateClick",
       false,
       {"Inactive Inmate Visitation Log Ordered by Date/Time", "REL, RON", "FOURTH, FLO",
        "09:10:00 AM  11:00:00 PM", "09:20:00 AM  11:00:00 PM"},
       {"GARCIA, GARY", "VANCE, VICTOR", "09:00:00 AM  11:00:00 PM"},
       "Specify Date/Time, Order By Date/Time"},
      {"InactiveVisitLogByVisitorClick",
       false,
       {"Inactive Inmate Visitation Log By Visitor", "REL, RON", "THIRD, TOM"},
       {"GARCIA, GARY"},
       "Specify Date/Time, Order By Visitor"},
      {"InactiveVisitLogbyInmateClick",
       false,
       {"Inactive Inmate Visitation Log by Inmate", "REL, RON", "ZED, ZOE"},
       {"GARCIA, GARY"},
       "Specify Date/Time, Order By Inmate"},
      {"RelVisitLogDorm1Click",
       false,
       {"Inactive Inmate Visitation Log By Dorm", "By Specific Date/Time of Visit", "REL, RON",
        "FOURTH, FLO"},
       {"GARCIA, GARY", "From Dorm:"},
       "Specify Date/Time, Order By Dorm"},
      {"InactiveLogBySpecificDormDateClick",
       true,
       {"Inactive Inmate Visitation Log", "By Specific Dorm and Date/Time of Visit",
        "From Dorm:", "REL, RON", "ZED, ZOE"},
       {"GARCIA, GARY"},
       "Specify Dorm and Date/Time"},
  };
  for (const TLogCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    Output.Documents.clear();
    Exec("DELETE FROM JailTransLog");
    Prompts.ClearPrompts();
    RunCase(c.Handler, c.Dorms);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" / ").toStdString();
    const QStringList texts = Output.AllTexts();
    for (const QString& text : c.Printed) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    for (const QString& text : c.Absent) EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    const bool isActive = !QString::fromLatin1(c.Handler).contains("Inactive") &&
                          !QString::fromLatin1(c.Handler).startsWith("Rel");
    EXPECT_EQ(LogRows(), QStringList{QStringLiteral("17|JBVSTLog|DEMO|Jail Reports Module|") +
                                     (isActive ? active : inactive) + QString::fromLatin1(c.Note)});
  }
}

TEST_F(VisitorLogsTest, TheReBookedPersonsVisitsPrintOnceEach) {
  const char* handlers[] = {"RelVisitLogDorm1Click", "InactiveLogBySpecificDormDateClick"};
  for (const char* handler : handlers) {
    SCOPED_TRACE(handler);
    Output.Documents.clear();
    RunCase(handler, true, QStringLiteral("03/05/2015 12:00 AM"),
            QStringLiteral("03/05/2015 11:59 PM"));
    EXPECT_EQ(Printed("09:10:00 AM / 11:00:00 PM"), 1);
    EXPECT_EQ(Printed("09:20:00 AM / 11:00:00 PM"), 1);
    // The current booking's visit is no inactive visit.
    EXPECT_EQ(Printed("09:00:00 AM / 11:00:00 PM"), 0);
    ASSERT_FALSE(Selects().isEmpty());
    EXPECT_TRUE(Selects().last().contains("B.INM_BOOKNO = A.BOOKNO"));
    EXPECT_TRUE(Selects().last().contains("C.BOOKNO = A.BOOKNO"));
  }
}

TEST_F(VisitorLogsTest, AnInmateOfTheDormRangeWithoutVisitsKeepsItsHeading) {
  RunCase("btnActiveLogSpecificDormClick", true);
  const QStringList texts = Output.AllTexts();
  const int novis = int(texts.indexOf("NOVIS, NED"));
  ASSERT_GE(novis, 0);
  // The next inmate heading follows without a visit between.
  const int next = int(texts.indexOf("Inmate's Name:", novis));
  ASSERT_GT(next, novis);
  EXPECT_FALSE(texts.mid(novis, next - novis).contains("Time In/Out:"));
  // The visits' statement names the log's columns unqualified.
  ASSERT_EQ(Selects().size(), 4);  // the dorm list, then the three
  EXPECT_TRUE(Selects().at(3).contains("WHERE FACICODE = :FACICODE AND (dbo.JustTheDate(DATE)"));
}

TEST_F(VisitorLogsTest, NothingInTheWindowEndsTheRunWithItsMessage) {
  const struct {
    const char* Handler;
    bool Dorms;
    const char* Message;
  } cases[] = {
      {"btnActiveLogSpecificDateClick", false,
       "No visitor logs were found for any active inmates."},
      {"InactiveLogBySpecificDateClick", false,
       "No visit logs were found for any inactive inmates."},
      {"InactiveVisitLogbyInmateClick", false,
       "No visitor logs were found for any inactive inmates."},
      {"ActiveVisitLogDorm1Click", false, "No active inmates with visitors logs were found."},
      {"btnActiveLogSpecificDormClick", true, "No visit logs were found for any active inmates."},
      {"RelVisitLogDorm1Click", false, "No visit logs were found for any inactive inmates."},
      {"InactiveLogBySpecificDormDateClick", true,
       "No inactive inmates with visitors list were found."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Handler);
    Prompts.ClearPrompts();
    RunCase(c.Handler, c.Dorms, QStringLiteral("03/06/2015 08:00 AM"),
            QStringLiteral("03/06/2015 09:00 AM"));
    EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(c.Message)});
  }
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(VisitorLogsTest, NoInmatesOrNoListsStopBeforeTheVisits) {
  Exec("DELETE FROM JBHISTO");
  RunCase("InactiveVisitLogByVisitorClick", false);
  EXPECT_EQ(Messages(), QStringList{"No inactive inmates were found."});
  Prompts.ClearPrompts();
  RunCase("InactiveLogBySpecificDateClick", false);
  EXPECT_EQ(Messages(), QStringList{"No inactive inmates with visitors list were found."});
  Prompts.ClearPrompts();
  Exec("DELETE FROM JBVISIT");
  RunCase("ActiveVisitLogbyInmateClick", false);
  EXPECT_EQ(Messages(), QStringList{"No visitor lists were found for any active inmates."});
  for (const QString& sql : Selects()) EXPECT_FALSE(sql.contains("FROM JBVSTLOG"));
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(VisitorLogsTest, ACancelledDialogDoesNothing) {
  Dialogs.SetAnswer("cancel", "yes");
  for (const TEntryRow& row : VisitorLogsRows()) {
    SCOPED_TRACE(row.Handler.toStdString());
    RunEntry(row.Handler);
  }
  for (const char* handler : {"VisitorListSpecifyDormClick", "BannedByEntryDateClick"})
    RunEntry(QString::fromLatin1(handler));
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
  for (const QString& sql : Selects()) EXPECT_FALSE(sql.contains("JBVSTLOG")) << sql.toStdString();
}

TEST_F(VisitorLogsTest, AnEmptyBoundIsReportedAndNothingIsRead) {
  Dialogs.SetAnswer("to", kTo);
  RunEntry("btnActiveLogSpecificDateClick");
  EXPECT_EQ(Messages(), QStringList{"The date/time selected is not a valid date/time."});
  EXPECT_TRUE(Selects().isEmpty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST(VisitorLogsStatements, PastedValuesAreQuoted) {
  TEntrySelection selection;
  selection.Facility.Code = QStringLiteral("O'1");
  selection.DormFrom = QStringLiteral("A'");
  selection.DormTo = QStringLiteral("B");
  const QString sql = VisitorLogsStatements::InactiveDormRange(selection, "'03/05/2015 08:00:00'",
                                                               "'03/05/2015 14:07:59'")
                          .Sql;
  EXPECT_TRUE(sql.contains("A.FACICODE = 'O''1' AND A.POD >= 'A''' AND A.POD <= 'B'"));
  EXPECT_TRUE(VisitorLogsStatements::DormInmates("O'1", "A", "B")
                  .Sql.contains("WHERE FACICODE = 'O''1' AND POD >= 'A'"));
}

}  // namespace
