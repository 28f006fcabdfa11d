#include "MovesFixture.h"

#include "reports/operations/MovesTexts.h"

#include <QRegularExpression>

namespace {

struct TMoveCase {
  const char* Handler;
  bool Window;              // asks the date/time window 03/05/2015 09:00 - 11:00
  const char* Destination;  // asked with the window when set
  QStringList Printed;
  QStringList Absent;
  const char* Note;
};

class MovesTest : public MovesFixture {
 protected:
  void RunCase(const TMoveCase& c) {
    if (c.Window) Window("03/05/2015", "03/05/2015", "09:00 AM", "11:00 AM");
    if (c.Destination) Dialogs.SetAnswer(QStringLiteral("destination"), c.Destination);
    RunEntry(QString::fromLatin1(c.Handler));
  }

  QStringList LocationLines() const {
    return Output.AllTexts().filter(QRegularExpression(QStringLiteral("^Location: ")));
  }
};

// Open moves are 0/0 or NULL/NULL only; the window's minutes are whole at
// both ends; the annex's and the other side's moves stay out.
TEST_F(MovesTest, EveryEntryListsItsOpenMovesAndLogsItsRow) {
  const QStringList closed = {"M3", "M4", "M5", "M6"};
  const TMoveCase cases[] = {
      {"ActiveMoveByDateClick",
       true,
       nullptr,
       {"Active Inmate Movement Report", "ADAMS, AMY", "BAKER, BEN", "M1", "M2", "M7", "M8", "M9",
        "No destination assigned.", "No court assigned.", "N/A", "No comments available.",
        "COURT HOUSE", "Bring the file.", "None assigned.", "A*1"},
       QStringList{"M10", "M11", "M12", "M20", "M30", "HILL, HAL"} + closed,
       "All Moves, Active, Specify Date/Time"},
      {"ActiveMoveByDateDest",
       true,
       "court house",
       {"Active Inmate Movement Report For", "COURT HOUSE", "M1", "M7", "M8", "M9"},
       QStringList{"M2", "M10", "M20", "M30"} + closed,
       "All Moves, Active, Specify Date/Time and Destination"},
      {"UnscheduledMoves1Click",
       false,
       nullptr,
       {"Unscheduled Inmate Movements", "M10", "ADAMS, AMY", "Date/Time of\nRequest"},
       QStringList{"M1", "M2", "M7", "T1"} + closed,
       "All Moves, Active, Unscheduled Moves"},
      {"InactiveMovebyDateClick",
       true,
       nullptr,
       {"Inactive Inmate Movement Report", "HILL, HAL", "M30"},
       {"M1", "M7", "ADAMS, AMY"},
       "All Moves, InActive, Specify Date/Time"},
      {"InactiveMovebyDestDateClick",
       true,
       "COURT HOUSE",
       {"Inactive Inmate Movement Report", "HILL, HAL", "M30", "COURT HOUSE"},
       {"M1", "ADAMS, AMY"},
       "All Moves, InActive, Specify Date/Time and Destination"},
      {"btnFATodayCourtClick",
       false,
       nullptr,
       {"Today's First Appearance Movements", "Ordered By Court", "B1", "COUNTY", "JAIL"},
       {"B2", "B3", "From:"},
       "First Appearances, Todays First Appearances, Order By Court"},
      {"TodaysFAByDestClick",
       false,
       nullptr,
       {"Today's First Appearance Movements", "Ordered By Destination", "B1", "JAIL"},
       {"B2", "B3"},
       "First Appearances, Todays First Appearances, Order By Destination"},
      {"ActiveFADateByCourt",
       true,
       nullptr,
       {"Active Inmate First Appearance Movements", "Ordered By Court", "From:", "B1", "CIRCUIT",
        "COURT HOUSE"},
       {"B2", "B3", "B4", "H1"},
       "First Appearances, Active, Specify Date/Time, Order By Court"},
      {"ActiveFADateByDestClick",
       true,
       nullptr,
       {"Active Inmate First Appearance Movements", "Ordered By Destination", "B1"},
       {"B2", "B4", "H1"},
       "First Appearances, Active, Specify Date/Time, Order By Destination"},
      {"InactiveFADateByCourtClick",
       true,
       nullptr,
       {"Inactive Inmate First Appearance Movements", "Ordered By Court", "H1", "HILL, HAL"},
       {"B1"},
       "First Appearances, Inactive First Appearances, Specify Date/Time, Order By Court"},
      {"InactiveFADateByDestClick",
       true,
       nullptr,
       {"Inactive Inmate First Appearance Movements", "Ordered By Destination", "H1"},
       {"B1"},
       "First Appearances, Inactive First Appearances, Specify Date/Time, Order By Destination"},
  };
  for (const TMoveCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    Output.Documents.clear();
    Prompts.ClearPrompts();
    Db->Exec(QStringLiteral("DELETE FROM JailTransLog"));
    RunCase(c);
    EXPECT_EQ(Messages(), QStringList());
    ASSERT_EQ(Output.Documents.size(), 1u);
    const QStringList texts = Output.AllTexts();
    for (const QString& text : c.Printed) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    for (const QString& text : c.Absent) EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    const QStringList log = LogRows();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("|") + QString::fromLatin1(c.Note)))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral("|JBMOVE|DEMO|")));
  }
}

// Two bookings of one name keep their moves together: each booking's heading
// prints once; the location line is there for exactly one active row only.
TEST_F(MovesTest, BookingsOfOneNameStayApartAndLocationNeedsOneTrackingRow) {
  RunCase({"ActiveMoveByDateClick", true, nullptr, {}, {}, ""});
  EXPECT_EQ(Printed(QStringLiteral("B2")), 1);
  EXPECT_EQ(Printed(QStringLiteral("B3")), 1);
  const QStringList lines = LocationLines();
  ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Location: Checked In at \"INTAKE\" ")));
  EXPECT_TRUE(lines[0].contains(QStringLiteral("2015\" ")));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Location: Checked Out to \"HOSPITAL\" ")));
  const QStringList selects = Selects();
  ASSERT_FALSE(selects.isEmpty());
  EXPECT_TRUE(selects[0].contains(
      QStringLiteral("ORDER BY m.SCHMOVDATE,j.LNAME,j.FNAME,j.MNAME,m.BOOKNO,m.MOVENO")));
  // One read of each booking's tracking rows, however many moves it has.
  EXPECT_EQ(selects.filter(QStringLiteral("INMATETRACKING")).size(), 3);
}

TEST_F(MovesTest, TodaysListsMatchTheDateExactlyAndUnscheduledOnlyListsNullDates) {
  RunEntry(QStringLiteral("btnFATodayCourtClick"));
  EXPECT_EQ(Printed(QStringLiteral("B1")), 1);
  EXPECT_EQ(Printed(QStringLiteral("B2")), 0);
  Output.Documents.clear();
  RunEntry(QStringLiteral("UnscheduledMoves1Click"));
  EXPECT_EQ(Printed(QStringLiteral("M10")), 1);
  Output.Documents.clear();
  Window("01/01/1899", "12/31/2099", "12:00 AM", "11:59 PM");
  RunEntry(QStringLiteral("ActiveMoveByDateClick"));
  EXPECT_EQ(Printed(QStringLiteral("M10")), 0);
  EXPECT_EQ(Printed(QStringLiteral("M11")), 1);
}

struct TEmptyCase {
  const char* Handler;
  bool Window;
  const char* Message;
};

// An empty list shows the entry's message and logs nothing; a quote in the
// destination or the facility code is a plain character.
TEST_F(MovesTest, EmptyListsShowTheirMessageAndLogNothing) {
  Exec("UPDATE JBMOVE SET COMPLETE = 1");
  const TEmptyCase cases[] = {
      {"ActiveMoveByDateClick", true, "No moves were found for active inmates."},
      {"ActiveMoveByDateDest", true, "No moves were found for active inmates."},
      {"UnscheduledMoves1Click", false, "There are no unscheduled moves."},
      {"InactiveMovebyDateClick", true, "No moves were found for inactive inmates."},
      {"InactiveMovebyDestDateClick", true, "No moves were found for inactive inmates."},
      {"btnFATodayCourtClick", false, "There are no first appearances scheduled today."},
      {"TodaysFAByDestClick", false, "There are no first appearances scheduled today."},
      {"ActiveFADateByCourt", true, "There are no active inmates with first appearances."},
      {"ActiveFADateByDestClick", true, "There are no active inmates with first appearances."},
      {"InactiveFADateByCourtClick", true, "There are no inactive inmates with first appearances."},
      {"InactiveFADateByDestClick", true, "There are no inactive inmates with first appearances."},
  };
  for (const TEmptyCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    Prompts.ClearPrompts();
    if (c.Window) Window("03/05/2015", "03/05/2015", "09:00 AM", "11:00 AM");
    Dialogs.SetAnswer(QStringLiteral("destination"), QStringLiteral("COURT HOUSE"));
    RunEntry(QString::fromLatin1(c.Handler));
    EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(c.Message)});
  }
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_EQ(LogRows(), QStringList());
}

TEST_F(MovesTest, QuotesInInputsAndCancelledDialogs) {
  // A destination with a quote is bound.
  Window("03/05/2015", "03/05/2015", "09:00 AM", "11:00 AM");
  Dialogs.SetAnswer(QStringLiteral("destination"), QStringLiteral("O'BRIEN'S"));
  RunEntry(QStringLiteral("ActiveMoveByDateDest"));
  EXPECT_EQ(Messages(), QStringList{"No moves were found for active inmates."});
  // A booking number with a quote still finds its location.
  AddBooking("JAILBOOK", "B'7", "E7", "QUINN", "QUO", "");
  AddMove("M70", "B'7", kDay, "09:30:00", "0", "0");
  Track("B'7", 1, "DORM Q", "2015-03-04", "08:00:00");
  Prompts.ClearPrompts();
  RunEntry(QStringLiteral("ActiveMoveByDateClick"));
  EXPECT_EQ(Messages(), QStringList());
  EXPECT_EQ(LocationLines().filter(QStringLiteral("DORM Q")).size(), 1);
  // A facility code with a quote finds nothing and breaks nothing.
  dtmJailAdminReports->xsFacilityID = QStringLiteral("MA'IN");
  Prompts.ClearPrompts();
  RunEntry(QStringLiteral("UnscheduledMoves1Click"));
  EXPECT_EQ(Messages(), QStringList{"There are no unscheduled moves."});
  // A cancelled dialog ends the run quietly.
  const int logged = int(LogRows().size());
  const int documents = int(Output.Documents.size());
  Prompts.ClearPrompts();
  Statements.clear();
  Dialogs.SetAnswer(QStringLiteral("cancel"), QStringLiteral("yes"));
  RunEntry(QStringLiteral("ActiveFADateByCourt"));
  EXPECT_EQ(Messages(), QStringList());
  EXPECT_EQ(Selects(), QStringList());
  EXPECT_EQ(int(LogRows().size()), logged);
  EXPECT_EQ(int(Output.Documents.size()), documents);
}

TEST(MovesTextsTest, FieldTexts) {
  using namespace MovesTexts;
  EXPECT_EQ(OrNone(true, QString(), QStringLiteral("N/A")), QStringLiteral("N/A"));
  EXPECT_EQ(OrNone(false, QString(), QStringLiteral("N/A")), QString());
  EXPECT_EQ(MoveCell(QString()), QStringLiteral("None assigned."));
  EXPECT_EQ(SheetCell(QStringLiteral("  ")), QStringLiteral("Cell not assigned."));
  EXPECT_EQ(SheetCell(QStringLiteral(" A*1 ")), QStringLiteral("A*1"));
  TTracking none;
  none.Status = 3;
  EXPECT_EQ(LocationText(none), QString());
  EXPECT_EQ(HoldLine(true), QStringLiteral("*** Hold For Another Agency ***"));
  EXPECT_EQ(HoldLine(false), QString());
  EXPECT_EQ(ChargeBond(true, QString()), QStringLiteral("0"));

  struct TBondCase {
    TCaseBond Bond;
    const char* By;
    const char* Amount;
  };
  const TBondCase bonds[] = {
      {{true, true, "SGT ROE", "JUDGE DOE", 500, 900}, "SGT ROE", "$500.00"},
      {{false, true, "SGT ROE", "JUDGE DOE", 500, 1234.5}, "JUDGE DOE", "$1,234.50"},
      {{false, false, "SGT ROE", "JUDGE DOE", 500, 900}, "No Bond", "$0.00"},
  };
  for (const TBondCase& c : bonds) {
    EXPECT_EQ(BondGivenBy(c.Bond), QString::fromLatin1(c.By));
    EXPECT_EQ(BondAmount(c.Bond), QString::fromLatin1(c.Amount));
  }

  struct TAttorneyCase {
    TAttorney Attorney;
    const char* Text;
  };
  const QString name = QStringLiteral("PAT LAW");
  const TAttorneyCase attorneys[] = {
      {{name, true, false, true, true, true, true}, "PAT LAW"},
      {{name, false, true, false, false, false, false}, "PAT LAW"},
      {{name, false, false, true, true, false, false}, "Gives up Attorney"},
      {{name, false, false, false, true, true, false}, "Stated Unable to Afford Attorney"},
      {{name, false, false, false, false, true, true}, "Does not qualify for Attorney"},
      {{name, false, false, false, false, false, true}, "Undecided on Attorney"},
      {{name, false, false, false, false, false, false}, "N/A"},
  };
  for (const TAttorneyCase& c : attorneys)
    EXPECT_EQ(AttorneyText(c.Attorney), QString::fromLatin1(c.Text));
}

}  // namespace
