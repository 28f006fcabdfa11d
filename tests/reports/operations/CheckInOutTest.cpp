#include "fixtures/ReportRunFixture.h"
#include "reports/framework/dialogs/CellHistoryModel.h"
#include "reports/framework/dialogs/ScriptedOptionDialogs.h"
#include "reports/operations/CheckInOutEntries.h"
#include "reports/operations/CheckInOutStatements.h"
#include "reports/operations/CheckInOutTexts.h"

namespace {

// The check-in/out family on the report fixture's database, facility MAIN:
//
//   active   B1 ADAMS, AMY  out 03/05/2015 14:07:30 (COURT), back 16:00 (RETURNED)
//            B2 BAKER, BEN  out 03/05/2015 14:08:00 (HOSPITAL), still out
//            B3 ANNEX, AL   the annex's, out 03/05/2015 14:07:00 (COURT)
//   released H1 HILL, HAL   released 03/04/2015 12:00
//   cells    dorm A (K1, K2) and B (K3) of MAIN; dorm A of the annex (K4)
//   moves    B1 into K1 03/01 10:00, out 03/03 09:00; B2 into K1 03/05 23:30;
//            H1 into K2 03/02 08:00, never moved out
class CheckInOutTest : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterCheckInOut(Catalogue);
    Booking("JAILBOOK", "B1", "ADAMS", "AMY", "MAIN  ", "F");
    Booking("JAILBOOK", "B2", "BAKER", "BEN", "MAIN  ", "M");
    Booking("JAILBOOK", "B3", "ANNEX", "AL", "ANNEX ", "M");
    Booking("JBHISTO", "H1", "HILL", "HAL", "MAIN  ", "X");
    Exec("UPDATE JBHISTO SET RELDATE = '2015-03-04 00:00:00', RELTIME = '1899-12-30 12:00:00'");
    Exec(
        "INSERT INTO CfgCheckInOutReasons (CheckInOutReasonCode, CheckInOutReasonString, "
        "ReasonIsForCheckIn) VALUES (-4, 'x', 0), (-3, 'y', 1), (-1, 'z', 1), (5, 'COURT', 0), "
        "(6, 'HOSPITAL', 0), (7, 'RETURNED', 1)");
    Stay("B1", "2015-03-01 08:00:00", -1, "2015-03-05 14:07:30", 5);
    Stay("B1", "2015-03-05 16:00:00", 7, nullptr, 0);
    Stay("B2", "2015-03-01 08:00:00", -1, "2015-03-05 14:08:00", 6);
    Stay("B3", "2015-03-01 08:00:00", -1, "2015-03-05 14:07:00", 5);
    Exec(
        "INSERT INTO CFGDORMS (FACILITYID, DormCode, DormDesc, UNIQUEKEY) VALUES "
        "('MAIN', 'A', 'A DORM', 'DA'), ('MAIN', 'B', 'B DORM', 'DB'), "
        "('ANNEX', 'A', 'ANNEX DORM', 'DX')");
    Exec(
        "INSERT INTO CFGCELL (CellKey, FACILITYID, DORMCODE, CellNo, UNIQUEKEY) VALUES "
        "('K1', 'MAIN', 'A', '101', 'U1'), ('K2', 'MAIN', 'A', '102', 'U2'), "
        "('K3', 'MAIN', 'B', '201', 'U3'), ('K4', 'ANNEX', 'A', '1', 'U4')");
    Move("B1", 1, "2015-03-01", "10:00", "Move To Cell MAIN*A*101", "K1");
    Move("B1", 2, "2015-03-03", "09:00", "Remove From Cell MAIN*A*101", "K1");
    Move("B2", 1, "2015-03-05", "23:30", "Move To Cell MAIN*A*101", "K1");
    Move("H1", 1, "2015-03-02", "08:00", "Move To Cell MAIN*A*102", "K2");
    Statements.clear();
    FOptionScope.emplace(Options);
  }

  void TearDown() override {
    FOptionScope.reset();
    ReportRunFixture::TearDown();
  }

  void Booking(const char* table, const char* bookNo, const char* last, const char* first,
               const char* facility, const char* sex) {
    Exec(QStringLiteral("INSERT INTO %1 (BOOKNO, LNAME, FNAME, MNAME, TITLE, FACICODE, FACILITY, "
                        "NAMERELEAS, SEX, DOB) VALUES (?1, ?2, ?3, '', '', ?4, 'Main Jail', 0, ?5, "
                        "'1980-01-02 00:00:00')")
             .arg(QString::fromLatin1(table)),
         {bookNo, last, first, facility, sex});
  }

  void Stay(const char* bookNo, const char* in, int inReason, const char* out, int outReason) {
    Exec(
        "INSERT INTO CheckInOut (BookNo, CheckInTime, CheckInReasonCode, CheckInOfficerName, "
        "CheckOutTime, CheckOutReasonCode, CheckOutOfficerName) VALUES (?1, ?2, ?3, 'SMITH', ?4, "
        "?5, 'JONES')",
        {bookNo, in, inReason, out ? QVariant(QString::fromLatin1(out)) : QVariant(),
         out ? QVariant(outReason) : QVariant()});
  }

  void Move(const char* bookNo, int order, const char* day, const char* time, const char* dest,
            const char* cellKey) {
    Exec(
        "INSERT INTO JBMOVE (BOOKNO, MOVEINT, [DATE], [TIME], DEST, CellKey, COMPLETE) VALUES "
        "(?1, ?2, ?3 || ' 00:00:00', '1899-12-30 ' || ?4 || ':00', ?5, ?6, 1)",
        {bookNo, order, day, time, dest, cellKey});
  }

  void Reset() {
    Output.Documents.clear();
    Exec("DELETE FROM JailTransLog");
    Prompts = TScriptedPrompts();
    Statements.clear();
    Dialogs.ClearAnswers();
    Options = TScriptedOptionDialogs();
  }

  void RunEntry(const QString& handler) { Run(Catalogue, handler); }

  TReportCatalogue Catalogue;
  TScriptedOptionDialogs Options;

 private:
  std::optional<TReportOptionDialogsScope> FOptionScope;
};

TEST_F(CheckInOutTest, TheLogListsTheFacilitysAbsencesInTheirWindow) {
  const struct {
    const char* Handler;
    const char* From;
    const char* To;
    QStringList Printed;
    QStringList Absent;
  } cases[] = {
      {"All1Click",
       nullptr,
       nullptr,
       {"Check In/Out Report - All Inmates", "ADAMS", "BAKER", "COURT", "HOSPITAL", "RETURNED"},
       {"ANNEX", "Start:"}},
      // A check-out at 14:07:30 is in a range ending 14:07; 14:08:00 is not.
      {"SpecificDateTimeRangeofCheckOut1Click",
       "03/05/2015 2:00 PM",
       "03/05/2015 2:07 PM",
       {"Check In/Out Report - All Inmates - By Check Out Time", "ADAMS", "COURT", "Start:"},
       {"BAKER", "ANNEX"}},
      {"SpecificDateTimeRangeofCheckOut1Click",
       "03/05/2015 2:08 PM",
       "03/05/2015 2:30 PM",
       {"BAKER", "HOSPITAL"},
       {"ADAMS"}},
      {"SpecificDateTimeRangeofCheckIn1Click",
       "03/05/2015 3:00 PM",
       "03/05/2015 4:00 PM",
       {"Check In/Out Report - All Inmates - By Check In Time", "ADAMS", "RETURNED"},
       {"BAKER"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Handler + std::string(" ") + (c.From ? c.From : ""));
    Reset();
    if (c.From) {
      Dialogs.SetAnswer("from", QString::fromLatin1(c.From));
      Dialogs.SetAnswer("to", QString::fromLatin1(c.To));
    }
    RunEntry(QString::fromLatin1(c.Handler));
    ASSERT_FALSE(Output.Documents.empty()) << Messages().join(" / ").toStdString();
    const QStringList texts = Output.AllTexts();
    for (const QString& text : c.Printed) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    for (const QString& text : c.Absent) EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    EXPECT_TRUE(LogRows().isEmpty());
  }
}

TEST_F(CheckInOutTest, TheRangeEndCannotRoundIntoTheNextMinute) {
  const QDateTime end =
      CheckInOutStatements::RangeEnd(QDateTime(QDate(2015, 3, 5), QTime(14, 7, 12), Qt::UTC));
  EXPECT_EQ(end.time(), QTime(14, 7, 59, 997));
  const QDateTime start =
      CheckInOutStatements::RangeStart(QDateTime(QDate(2015, 3, 5), QTime(14, 7, 12), Qt::UTC));
  EXPECT_EQ(start.time(), QTime(14, 7));
}

TEST_F(CheckInOutTest, NoAbsenceSaysSo) {
  Dialogs.SetAnswer("from", "03/06/2015 2:00 PM");
  Dialogs.SetAnswer("to", "03/06/2015 2:07 PM");
  RunEntry("SpecificDateTimeRangeofCheckIn1Click");
  RunEntry("SpecificDateTimeRangeofCheckOut1Click");
  Exec("DELETE FROM CheckInOut");
  RunEntry("All1Click");
  EXPECT_EQ(Messages(), (QStringList{"No Check Ins found for the specified time period.",
                                     "No Check Outs found for the specified time period.",
                                     "No Check Ins\\Outs found for the specified time period."}));
  EXPECT_TRUE(Output.Documents.empty());
}

TEST_F(CheckInOutTest, CellHistoryListsWhoWasInTheCellsOverWholeDays) {
  const struct {
    const char* From;
    const char* To;
    const char* Cells;
    QStringList Printed;
    QStringList Absent;
  } cases[] = {
      // The move-out on the first day and the move-in at 23:30 on the last
      // day are in; the released inmate's "Date Out" is the release.
      {"03/03/2015",
       "03/05/2015",
       "MAIN*A*101, - MAIN*A*102",
       {"Cell History Report", "MAIN*A*101", "MAIN*A*102", "ADAMS, AMY", "BAKER, BEN", "HILL, HAL",
        "03/05/2015 23:30", "03/03/2015 09:00", "03/04/2015 12:00", "03/03/2015", "03/05/2015"},
       {}},
      // Still in the cell: listed for a later range, with no date out.
      {"03/06/2015",
       "03/07/2015",
       "MAIN*A*101",
       {"BAKER, BEN", "03/05/2015 23:30"},
       {"ADAMS, AMY", "HILL, HAL"}},
      // A dorm line ticks its cells.
      {"03/01/2015", "03/01/2015", "A DORM - [A]", {"ADAMS, AMY"}, {"BAKER, BEN"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.From);
    Reset();
    Options.SetAnswer("From Date:", QString::fromLatin1(c.From));
    Options.SetAnswer("To Date:", QString::fromLatin1(c.To));
    Options.SetAnswer("Dorms and Cells:", QString::fromLatin1(c.Cells));
    RunEntry("miCellHistoryClick");
    ASSERT_FALSE(Output.Documents.empty()) << Messages().join(" / ").toStdString();
    const QStringList texts = Output.AllTexts();
    for (const QString& text : c.Printed) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    for (const QString& text : c.Absent) EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    EXPECT_EQ(LogRows(), QStringList{"17|JBMove|DEMO|Jail Reports Module|VedaVavi, Misc Reports, "
                                     "Cell History"});
  }
}

TEST_F(CheckInOutTest, CellHistoryRefusesAndFindsNothingWithoutPrinting) {
  const struct {
    const char* From;
    const char* Cells;
    const char* Message;
  } cases[] = {
      {"03/03/2015", "", "A cell must be selected."},
      {"", "MAIN*A*101", "A range of dates must be entered."},
      {"03/03/2015", "NO SUCH CELL", "'NO SUCH CELL' is not in the list."},
      {"01/01/2014", "MAIN*B*201", "There are no records that match your search."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    Reset();
    Options.SetAnswer("From Date:", QString::fromLatin1(c.From));
    Options.SetAnswer("To Date:", "03/05/2015");
    Options.SetAnswer("Dorms and Cells:", QString::fromLatin1(c.Cells));
    RunEntry("miCellHistoryClick");
    EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(c.Message)});
    EXPECT_TRUE(Output.Documents.empty());
    EXPECT_TRUE(LogRows().isEmpty());
  }
}

// Keeps the lines of the cell list shown, then cancels.
class TCellListRecorder : public TScriptedOptionDialogs {
 public:
  void ShowCellHistory(TCellHistoryModel& model) override {
    for (const TCheckLine& line : model.Lines) Lines << line.Text;
  }
  QStringList Lines;
};

// The dorm lines are the facility's own: the annex's dorm of the same code
// neither lists itself nor doubles a cell.
TEST_F(CheckInOutTest, TheCellListHasEachDormOnceFollowedByItsCells) {
  TCellListRecorder recorder;
  TReportOptionDialogsScope scope(recorder);
  RunEntry("miCellHistoryClick");
  EXPECT_EQ(recorder.Lines, (QStringList{"A DORM - [A]", "- MAIN*A*101", "- MAIN*A*102",
                                         "B DORM - [B]", "- MAIN*B*201"}));
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(CheckInOutTest, TickingADormSetsItsCellsUpToTheNextDorm) {
  TCellHistoryModel model;
  model.Lines = {{"A", "DA", true}, {"- 1", "U1"}, {"- 2", "U2"}, {"B", "DB", true}, {"- 3", "U3"}};
  model.SetChecked(0, true);
  EXPECT_EQ(model.CheckedCellKeys(), (QStringList{"U1", "U2"}));
  model.SetChecked(0, false);
  EXPECT_TRUE(model.CheckedCellKeys().isEmpty());
  // A dorm ticked alone, without cells, still asks for a cell.
  model.Lines = {{"A", "DA", true}, {"B", "DB", true}, {"- 3", "U3"}};
  model.SetChecked(0, true);
  EXPECT_EQ(model.Validate(), QStringLiteral("A cell must be selected."));
  model.FromDate.SetText("03/05/2015");
  model.ToDate.SetText("03/01/2015");
  model.DatesLeft();
  EXPECT_EQ(model.ToDate.Date(), QDate(2015, 3, 5));
}

TEST_F(CheckInOutTest, CheckedOutFiltersByTheReasonsTicked) {
  const struct {
    const char* Reasons;
    const char* Condition;  // nullptr: no reason condition
    QStringList Printed;
    QStringList Absent;
  } cases[] = {
      {"COURT, HOSPITAL, Out For Weekend",
       nullptr,
       {"Checked Out Reason Report", "COURT", "HOSPITAL", "ADAMS, AMY", "BAKER, BEN", "Female",
        "Male", "Main Jail", "Start:", "03/05/2015"},
       {"ANNEX, AL"}},
      {"COURT", " and co.CheckOutReasonCode = 5", {"ADAMS, AMY"}, {"BAKER, BEN"}},
      {"COURT, HOSPITAL", " and co.CheckOutReasonCode in (5,6)", {"ADAMS, AMY", "BAKER, BEN"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Reasons);
    Reset();
    Options.SetAnswer("Starting Date", "03/05/2015");
    Options.SetAnswer("Ending Date", "03/05/2015");
    Options.SetAnswer("Checked Out Reasons", QString::fromLatin1(c.Reasons));
    RunEntry("CheckedOut1Click");
    ASSERT_FALSE(Output.Documents.empty()) << Messages().join(" / ").toStdString();
    const QStringList texts = Output.AllTexts();
    for (const QString& text : c.Printed) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    for (const QString& text : c.Absent) EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    const QString sql = Selects().last();
    if (c.Condition)
      EXPECT_TRUE(sql.contains(QString::fromLatin1(c.Condition))) << sql.toStdString();
    else
      EXPECT_FALSE(sql.contains(" and co.CheckOutReasonCode")) << sql.toStdString();
    EXPECT_TRUE(LogRows().isEmpty());
  }
  EXPECT_EQ(CheckInOutStatements::ReasonCondition({5, 6}, true), QString());
}

TEST_F(CheckInOutTest, CheckedOutWithoutAReasonOrRowsSaysSo) {
  Options.SetAnswer("Starting Date", "03/05/2015");
  Options.SetAnswer("Ending Date", "03/05/2015");
  Options.SetAnswer("Checked Out Reasons", "");
  RunEntry("CheckedOut1Click");
  EXPECT_EQ(Prompts.Count(TPromptKind::pkError), 1);
  EXPECT_EQ(Messages(),
            QStringList{"You must select at least one Checked Out Reason for the report."});
  EXPECT_FALSE(Options.Refusal().isEmpty());
  Reset();
  Options.SetAnswer("Starting Date", "03/07/2015");
  Options.SetAnswer("Ending Date", "03/06/2015");
  Options.SetAnswer("Checked Out Reasons", "COURT");
  RunEntry("CheckedOut1Click");
  EXPECT_EQ(Messages(),
            QStringList{"There are no check out records that match the report criteria."});
  EXPECT_TRUE(Output.Documents.empty());
}

TEST_F(CheckInOutTest, SexTexts) {
  const struct {
    const char* Stored;
    const char* Printed;
  } cases[] = {{"M", "Male"}, {"F", "Female"}, {"U", "U"}, {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(CheckInOutTexts::SexText(QString::fromLatin1(c.Stored)),
              QString::fromLatin1(c.Printed));
}

}  // namespace
