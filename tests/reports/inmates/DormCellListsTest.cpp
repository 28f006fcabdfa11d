#include "fixtures/ReportRunFixture.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/inmates/DormCellListsEntries.h"

namespace {

const QString kNoInmates = QStringLiteral("No inmates were found for the selected criteria.");
const QString kCellLog = QStringLiteral(
    "17|JAILBOOK|DEMO|Jail Reports Module|Inmate Reports, By Cell Report with Inmate Picture ");

// Facility MAIN: cell 101 of dorm A with beds A and B, cell 102 with bed A
// and cell 103 with bed A, configured; ADAMS and BAKER (NameReleas empty,
// POD stored with blanks) in 101, CARTER checked out in 102, 103 empty;
// FOX in dorm B in a cell numbered without "*"; DAVIS at the annex; EVANS
// released.
class DormCellListsTest : public ReportRunFixture {
 protected:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterDormCellLists(Catalogue);
    Insert("CFGDORMS", {{"FACILITYID", "MAIN"}, {"DormCode", "A"}, {"DormDesc", "Alpha"}});
    for (const char* cell : {"101", "102", "103"}) {
      const QString key = QStringLiteral("K") + cell;
      Insert("CFGCELL", {{"CellKey", key},
                         {"FACILITYID", "MAIN"},
                         {"Tower", "T1"},
                         {"DORMCODE", "A"},
                         {"Floor", "1"},
                         {"CellNo", cell},
                         {"Facility", "Main Jail"},
                         {"Pod", "A"}});
      Insert("CFGBED", {{"CellKey", key}, {"BedNo", "1"}, {"BedDesc", "A"}});
    }
    Insert("CFGBED", {{"CellKey", "K101"}, {"BedNo", "2"}, {"BedDesc", "B"}});
    Booking("JAILBOOK", "B1", "ADAMS", "ANN", "A", "K101", "1", "MAIN*T1*A*1*101*A", 0,
            {{"INMPICTURE", PhotoJpeg()}});
    Booking("JAILBOOK", "B2", "BAKER", "BOB", " A  ", "K101", "2", "MAIN*T1*A*1*101*B", QVariant());
    Booking("JAILBOOK", "B3", "CARTER", "CY", "A", "K102", "1", "MAIN*T1*A*1*102*A", 1);
    Booking("JAILBOOK", "B6", "FOX", "FAY", "B", "K9", "1", "X9", 0);
    Booking("JAILBOOK", "B4", "DAVIS", "DI", "A", "KX", "1", "ANNEX*A*1", 0,
            {{"FACICODE", "ANNEX "}});
    Booking("JBHISTO", "B5", "EVANS", "ED", "C", "K101", "1", "MAIN*T1*A*1*101*A", 1);
  }

  void Booking(const QString& table, const QString& bookNo, const QString& last,
               const QString& first, const QString& pod, const QString& cellKey, const QString& bed,
               const QString& cellNo, const QVariant& nameReleas, const TRow& extra = {}) {
    const TRow row = {{"BOOKNO", bookNo},
                      {"ECSOID", QStringLiteral("M") + bookNo},
                      {"LNAME", last},
                      {"FNAME", first},
                      {"MNAME", "Q"},
                      {"FACICODE", "MAIN  "},
                      {"FACILITY", "Main Jail"},
                      {"POD", pod},
                      {"CELLKEY", cellKey},
                      {"BED", bed},
                      {"CELLNO", cellNo},
                      {"NAMERELEAS", nameReleas},
                      {"SEX", "M"},
                      {"RACE", "W"},
                      {"AGE", 30},
                      {"BOOKDATE", "2026-03-01 00:00:00"}};
    Insert(table, Merged(row, extra));
  }

  void Answer(const QString& question, const QString& answer) {
    Prompts.AddAnswer(question, answer);
  }
  void CheckedOut(const QString& answer) { Answer("Include checked out inmates?", answer); }
  void NewPage(const QString& answer) {
    Answer("Would you like the report to make a new page after a group is printed?", answer);
  }
  void EmptyCells(const QString& answer) { Answer("Include Empty Cells?", answer); }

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

  // The statements that read the listing's rows.
  QStringList ListingStatements() const {
    QStringList listing;
    for (const QString& sql : Statements)
      if (sql.contains("AS IsCheckedIn")) listing << sql;
    return listing;
  }

  static QByteArray PhotoJpeg() { return Jpeg(QSize(30, 40), Qt::gray); }

  TReportCatalogue Catalogue;
};

TEST_F(DormCellListsTest, DormListingsCountCheckedOutInmatesOutOfTheirDorm) {
  struct Case {
    const char* Handler;
    const char* CheckedOut;  // empty: not asked
    QStringList Listed;
    QStringList Left;
    QString Total;
    QStringList DormsOut;  // "Inmates Checked Out:" per dorm, then the summary's
    QStringList DormsIn;   // "Inmates In Dorm:" per dorm
  } cases[] = {
      {"ActDormWithCellGroupingClick",
       "Yes",
       {"ADAMS, ANN Q", "BAKER, BOB Q", "* CARTER, CY Q", "FOX, FAY Q"},
       {"DAVIS, DI Q", "* EVANS, ED Q"},
       "4",
       {"1", "0", "1"},
       {"2", "1"}},
      {"ActDormWithCellGroupingClick",
       "No",
       {"ADAMS, ANN Q", "BAKER, BOB Q", "FOX, FAY Q"},
       {"* CARTER, CY Q", "CARTER, CY Q"},
       "3",
       {"0", "0", "0"},
       {"2", "1"}},
      {"ActiveDormWithoutCellGroupingClick",
       "Yes",
       {"ADAMS, ANN Q", "BAKER, BOB Q", "* CARTER, CY Q", "FOX, FAY Q"},
       {"DAVIS, DI Q"},
       "4",
       {"1", "0", "1"},
       {"2", "1"}},
      // Every released inmate is marked and counted as checked out.
      {"InactiveDormWithCellGroupingClick",
       "",
       {"* EVANS, ED Q"},
       {"ADAMS, ANN Q"},
       "1",
       {"1", "1"},
       {"0"}},
      {"InactiveDormWithoutCellGroupingClick",
       "",
       {"* EVANS, ED Q"},
       {"ADAMS, ANN Q"},
       "1",
       {"1", "1"},
       {"0"}},
  };
  // Scripted answers are taken in the order given.
  for (const Case& c : cases)
    if (*c.CheckedOut) CheckedOut(c.CheckedOut);
  NewPage("No");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Handler) + " " + c.CheckedOut);
    RunEntry(c.Handler);
    ASSERT_EQ(Output.Documents.size(), 1u) << Messages().join("|").toStdString();
    const QStringList texts = Output.AllTexts();
    for (const QString& name : c.Listed) EXPECT_TRUE(texts.contains(name)) << name.toStdString();
    for (const QString& name : c.Left) EXPECT_FALSE(texts.contains(name)) << name.toStdString();
    EXPECT_EQ(TextsAfter("Total Inmates In Jail:"), QStringList{c.Total});
    EXPECT_EQ(TextsAfter("Total Inmates:"), QStringList{c.Total});
    EXPECT_EQ(TextsAfter("Inmates Checked Out:"), c.DormsOut);
    EXPECT_EQ(TextsAfter("Inmates In Dorm:"), c.DormsIn);
    EXPECT_TRUE(texts.contains("Inmate Listing by Dorm"));
    EXPECT_TRUE(
        texts.contains("* Checked out inmate names are italicized and noted with an asterisk"));
  }
  // The dorm listings write no log row.
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(DormCellListsTest, NamesAreItalicWhenCheckedOutAndBoldOtherwise) {
  CheckedOut("Yes");
  NewPage("No");
  RunEntry("ActDormWithCellGroupingClick");
  const TTextCommand* out = Output.FindText("* CARTER, CY Q");
  const TTextCommand* in = Output.FindText("BAKER, BOB Q");  // NameReleas empty
  ASSERT_TRUE(out && in);
  EXPECT_TRUE(out->Font.italic());
  EXPECT_FALSE(out->Font.bold());
  EXPECT_TRUE(in->Font.bold());
  EXPECT_FALSE(in->Font.italic());
}

TEST_F(DormCellListsTest, APaddedPodGroupsWithItsDormAndCellsHeadTheirGroups) {
  CheckedOut("Yes");
  NewPage("No");
  RunEntry("ActDormWithCellGroupingClick");
  EXPECT_EQ(TextsAfter("Dorm:"), (QStringList{"A", "B"}));
  // The cell without its bed; a number without "*" whole.
  EXPECT_EQ(TextsAfter("Cell No:"), (QStringList{"MAIN*T1*A*1*101", "MAIN*T1*A*1*102", "X9"}));
  const QStringList listing = ListingStatements();
  ASSERT_EQ(listing.size(), 1);
  EXPECT_TRUE(listing.first().endsWith(
      " FROM JAILBOOK (READUNCOMMITTED) WHERE 1 = 1  AND FACICODE = :FACICODE ORDER BY POD, "
      "CELLNO, LNAME,FNAME,MNAME"))
      << listing.first().toStdString();
}

TEST_F(DormCellListsTest, TheNewPageAnswerStartsEachDormOnANewPage) {
  CheckedOut("Yes");
  NewPage("Yes");
  NewPage("No");
  for (const char* answer : {"Yes", "No"}) {
    SCOPED_TRACE(answer);
    RunEntry("ActivewithPictures1Click");
    EXPECT_EQ(Output.PageCount(), QString(answer) == "Yes" ? 2 : 1);
    EXPECT_EQ(TextsAfter("Inmates Checked Out of Dorm:"), (QStringList{"1", "0"}));
    EXPECT_EQ(TextsAfter("Inmates In Dorm:"), (QStringList{"2", "1"}));
  }
}

TEST_F(DormCellListsTest, AnEmptyDormListingPrintsWithoutAMessage) {
  Exec("DELETE FROM JBHISTO");
  NewPage("No");
  RunEntry("InactiveDormWithoutCellGroupingClick");
  EXPECT_EQ(Output.Documents.size(), 1u);
  EXPECT_EQ(TextsAfter("Total Inmates In Jail:"), QStringList{"0"});
  EXPECT_TRUE(Prompts.Texts(TPromptKind::pkInformation).isEmpty());
  EXPECT_TRUE(LogRows().isEmpty());
}

// A failure is the dorm module's: its method is named, nothing printed.
TEST_F(DormCellListsTest, AFailedDormListingNamesTheModulesMethod) {
  Exec("DROP TABLE JBHISTO");
  NewPage("No");
  RunEntry("InactiveDormWithoutCellGroupingClick");
  EXPECT_TRUE(Output.Documents.empty());
  const QStringList warnings = Prompts.Texts(TPromptKind::pkWarning);
  ASSERT_EQ(warnings.size(), 1) << Messages().join("|").toStdString();
  EXPECT_TRUE(warnings.first().endsWith(" / procedure: TdtmDormListReport.DormListWithNoCell;"))
      << warnings.first().toStdString();
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(DormCellListsTest, CellListingsByRangeAndEmptyBeds) {
  struct Case {
    const char* Handler;
    QString Cells;  // empty: all cells
    const char* CheckedOut;
    const char* Empty;  // empty: not asked
    QStringList Listed;
    QStringList Left;
    QString Total;
    QString Title;
    QString Header;
  } cases[] = {
      {"ByAlpha2Click",
       "",
       "Yes",
       "",
       {"ADAMS, ANN Q", "BAKER, BOB Q", "* CARTER, CY Q", "FOX, FAY Q"},
       {"MAIN*T1*A*1*103*A"},
       "4",
       "Listing by All Cells",
       "Listing by All Cells"},
      {"ByAlpha2Click",
       "MAIN*T1*A*1*101*A..MAIN*T1*A*1*101*B",
       "Yes",
       "",
       {"ADAMS, ANN Q", "BAKER, BOB Q"},
       {"* CARTER, CY Q", "FOX, FAY Q"},
       "2",
       "Listing by Specified Cells",
       "Listing by Specified Cells"},
      {"ByBed2Click",
       "",
       "Yes",
       "Yes",
       {"ADAMS, ANN Q", "* CARTER, CY Q", "MAIN*T1*A*1*103*A"},
       {"DAVIS, DI Q"},
       "4",
       "Listing by All Cells - Empty Beds Included",
       "Listing by All Cells - Empty Beds Included"},
      // Declining checked-out inmates drops them from configured beds too.
      {"ByBed2Click",
       "",
       "No",
       "Yes",
       {"ADAMS, ANN Q", "MAIN*T1*A*1*103*A"},
       {"* CARTER, CY Q", "CARTER, CY Q"},
       "3",
       "Listing by All Cells - Empty Beds Included",
       "Listing by All Cells - Empty Beds Included"},
      {"ByBedwithPicClick",
       "MAIN*T1*A*1*101*A..MAIN*T1*A*1*103*A",
       "Yes",
       "Yes",
       {"ADAMS, ANN Q", "* CARTER, CY Q", "MAIN*T1*A*1*103*A", "B1"},
       {"FOX, FAY Q"},
       "3",
       "Listing by Specified Cells with Inmate Picture - Empty Beds Included",
       "Listing by Specified Cells with Picture Inmate - Empty Beds Included"},
      {"ByAlphaWithPicClick",
       "",
       "Yes",
       "",
       {"ADAMS, ANN Q", "FOX, FAY Q"},
       {"MAIN*T1*A*1*103*A"},
       "4",
       "Listing by All Cells with Inmate Picture",
       "Listing by All Cells with Inmate Picture"},
  };
  for (const Case& c : cases) {
    CheckedOut(c.CheckedOut);
    if (*c.Empty) EmptyCells(c.Empty);
  }
  int logged = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Handler) + " " + c.Cells.toStdString() + " " + c.Empty);
    Dialogs.ClearAnswers();
    if (c.Cells.isEmpty())
      Dialogs.SetAnswer("all-cells", "yes");
    else
      Dialogs.SetAnswer("cells", c.Cells);
    RunEntry(c.Handler);
    ASSERT_EQ(Output.Documents.size(), 1u) << Messages().join("|").toStdString();
    const QStringList texts = Output.AllTexts();
    for (const QString& t : c.Listed) EXPECT_TRUE(texts.contains(t)) << t.toStdString();
    for (const QString& t : c.Left) EXPECT_FALSE(texts.contains(t)) << t.toStdString();
    // Empty beds count in neither total; the total is read ahead.
    EXPECT_EQ(TextsAfter("Total Inmates:"), (QStringList{c.Total, c.Total}));
    EXPECT_EQ(texts.count(c.Title) + (c.Title == c.Header ? 0 : texts.count(c.Header)),
              c.Title == c.Header ? 1 + Output.PageCount() : 2);
    EXPECT_EQ(texts.contains("From Cell:"), !c.Cells.isEmpty());
    // Only the by-bed entries ask about empty cells.
    EXPECT_EQ(Prompts.Texts(TPromptKind::pkConfirmation).contains("Include Empty Cells?"),
              *c.Empty != 0);
    EXPECT_EQ(LogRows().size(), ++logged);
  }
  EXPECT_EQ(LogRows(), QStringList(logged, kCellLog));
}

TEST_F(DormCellListsTest, EmptyBedsPrintOnceWithoutAName) {
  Dialogs.SetAnswer("all-cells", "yes");
  CheckedOut("Yes");
  EmptyCells("Yes");
  RunEntry("ByBedwithPicClick");
  const QStringList texts = Output.AllTexts();
  EXPECT_EQ(texts.count("MAIN*T1*A*1*103*A"), 1);
  EXPECT_EQ(TextsAfter("Cell Not Assigned: "), QStringList{"MAIN*T1*A*1*103*A"});
  // One photograph frame per inmate, none for the bed.
  EXPECT_EQ(texts.count("Name:"), 4);
}

TEST_F(DormCellListsTest, BadCellRangesEndWithoutAReport) {
  struct Case {
    const char* Name;
    std::vector<std::pair<QString, QString>> Answers;
    bool Asked;  // the questions were reached
    QString Message;
  } cases[] = {
      {"from after to", {{"cells", "MAIN*T1*A*1*103*A..MAIN*T1*A*1*101*A"}}, true, kNoInmates},
      {"no cell", {{"cell-from", "MAIN*T1*A*1*101*A"}}, false, "From and To Cell must be entered."},
      {"cancelled", {{"cancel", "yes"}}, false, ""},
  };
  CheckedOut("Yes");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Dialogs.ClearAnswers();
    for (const auto& [name, value] : c.Answers) Dialogs.SetAnswer(name, value);
    RunEntry("ByAlpha2Click");
    EXPECT_TRUE(Output.Documents.empty());
    EXPECT_EQ(Messages().contains(c.Message) || Dialogs.Refusal() == c.Message, true)
        << Messages().join("|").toStdString() << " / " << Dialogs.Refusal().toStdString();
    EXPECT_EQ(Prompts.Texts(TPromptKind::pkConfirmation).size(), c.Asked ? 1 : 0);
  }
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(DormCellListsTest, TheCellStatementBindsTheTrimmedRangeAndFacility) {
  Dialogs.SetAnswer("cells", "MAIN*T1*A*1*101*A..MAIN*T1*A*1*101*B");
  CheckedOut("No");
  EmptyCells("Yes");
  RunEntry("ByBed2Click");
  int at = -1;
  for (int i = 0; i < Statements.size() && at < 0; ++i)
    if (Statements.at(i).contains("CellMinusBed FROM VedaVavi")) at = i;
  ASSERT_GE(at, 0);
  const QString sql = Statements.at(at);
  EXPECT_TRUE(sql.contains(
      " WHERE (c.FacilityID  = :FACICODE OR (jb.FaciCode = :FACICODE AND (NameReleas = 0 or "
      "NameReleas IS NULL))) AND (BookNo IS NULL OR NameReleas = 0 OR NameReleas IS NULL) AND "
      "((jb.cellno BETWEEN :CellNo AND :CellNo2) OR ((c.FacilityId + CASE WHEN c.Tower    = '' "
      "OR c.Tower    IS NULL THEN '' ELSE '*' + c.Tower END"))
      << sql.toStdString();
  EXPECT_TRUE(sql.endsWith(" ORDER BY Pod, CellNo, LName, FName, MName"));
  QStringList bound;
  for (const TDbParam& p : StatementParams.at(size_t(at)))
    bound << p.Name + "=" + p.Value.toString();
  EXPECT_TRUE(bound.contains("FACICODE=MAIN")) << bound.join(",").toStdString();
  EXPECT_TRUE(bound.contains("CellNo=MAIN*T1*A*1*101*A")) << bound.join(",").toStdString();
  EXPECT_TRUE(bound.contains("CellNo2=MAIN*T1*A*1*101*B")) << bound.join(",").toStdString();
}

}  // namespace
