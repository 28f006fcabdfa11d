#include "fixtures/ReportRunFixture.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/inmates/OtherListsEntries.h"

namespace {

const QString kPrintLog = QStringLiteral("17|JAILBOOK|DEMO|Jail Reports Module|");
const QString kLabelLog = QStringLiteral(
    "17|VedaVavi|DEMO|Jail Reports Module|Jail Reports, Identification, Arm Bands "
    "or Labels");
const QString kSkip = QStringLiteral("Labels to skip:");
const QString kCount = QStringLiteral("Number Of Labels:");
const QString kDecision = QStringLiteral(
    "Do you want to print labels for all active inmates or for one specific inmate?");
const QString kTooShort = QStringLiteral(
    "The configured height of the page is too short for the size of the document to print.");
const QString kSkipInvalid = QStringLiteral(
    "The number of labels to skip is invalid with this printer setup.  Either increase the "
    "height of the page or reduce the number of labels to skip.");

// Facility MAIN: ADAMS (work release, day labor; inmate worker; on hold
// with case C1 of two charges), two JOHN SMITHs on hold (S2 with case C2,
// S1 with case C3), BAKER on hold without cases, CARTER on work release
// without a type; DAVIS at the annex. ADAMS is kept from BAKER and from
// EVANS, who is not booked. A letter sheet of three columns of one-inch
// labels.
class OtherListsTest : public ReportRunFixture {
 protected:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterOtherLists(Catalogue);
    Booking("B1", "ADAMS", "ANN",
            {{"WORKRELEASE", 1},
             {"WORKRELTYPE", "DAY LABOR"},
             {"TRUSTY", 1},
             {"TRUSTYSTATUS", "KITCHEN"},
             {"HOLD", 1},
             {"KPFROM", 1},
             {"INMPICTURE", Jpeg(QSize(30, 40), Qt::gray)}});
    Booking("S2", "SMITH", "JOHN", {{"HOLD", 1}});
    Booking("S1", "SMITH", "JOHN", {{"HOLD", 1}});
    Booking("B4", "BAKER", "BO", {{"HOLD", 1}});
    Booking("B5", "CARTER", "CY", {{"WORKRELEASE", 1}});
    Booking("B6", "DAVIS", "DI", {{"FACICODE", "ANNEX "}, {"HOLD", 1}});
    Case("B1", "C1", {"CH1", "CH2"});
    Case("S2", "C2", {"CH3"});
    Case("S1", "C3", {"CH4"});
    Insert("JBKpFrom", {{"BOOKNO", "B1"},
                        {"KPF_BOOKNO", "B4"},
                        {"KPF_MNINO", "MB4"},
                        {"LNAME", "BAKER"},
                        {"FNAME", "BO"},
                        {"KPFROM_COMMENTS", "Fought"}});
    Insert("JBKpFrom", {{"BOOKNO", "B1"},
                        {"KPF_BOOKNO", "X9"},
                        {"KPF_MNINO", "MX9"},
                        {"LNAME", "EVANS"},
                        {"FNAME", "EV"}});
    Printer(11);
  }

  void Booking(const QString& bookNo, const QString& last, const QString& first,
               const TRow& extra) {
    Insert("JAILBOOK", Merged({{"BOOKNO", bookNo},
                               {"ECSOID", QStringLiteral("M") + bookNo},
                               {"LNAME", last},
                               {"FNAME", first},
                               {"MNAME", "Q"},
                               {"FACICODE", "MAIN  "},
                               {"FACILITY", "Main Jail"},
                               {"CELLNO", "MAIN*A*101"},
                               {"NAMERELEAS", 0},
                               {"CLASSCODE", "MIN"},
                               {"SEX", "M"},
                               {"RACE", "W"},
                               {"AGE", 30},
                               {"BOOKDATE", "2026-03-01 00:00:00"},
                               {"BOOKTIME", "1899-12-30 08:15:00"}},
                              extra));
  }

  void Case(const QString& bookNo, const QString& caseNo, const QStringList& charges) {
    Insert("JBCASE",
           {{"BOOKNO", bookNo}, {"CASENO", caseNo}, {"COURT", "CIRCUIT"}, {"AGENCY", "CCSO"}});
    int n = 0;
    for (const QString& charge : charges)
      Insert("JBCHARGE", {{"BOOKNO", bookNo},
                          {"ECSOID", QStringLiteral("M") + bookNo},
                          {"CASENO", caseNo},
                          {"CHARGENO", ++n},
                          {"FCICCODEV", charge},
                          {"FSDESC", QStringLiteral("Charge ") + charge},
                          {"BONDCHARGEAMOUNT", 100.0}});
  }

  void Printer(double heightIn, const QVariant& columns = 3,
               const QVariant& positions = "0.19,2.94,5.69") {
    Exec("DELETE FROM CfgLabelPrinters");
    Insert("CfgLabelPrinters", {{"Description", "Desk Jet Labels 3 x 10"},
                                {"PageWidth", 8.5},
                                {"PageHeight", heightIn},
                                {"MarginTop", 0.5},
                                {"MarginBottom", 0.5},
                                {"MarginLeft", 0.19},
                                {"MarginRight", 0.19},
                                {"ColumnCount", columns},
                                {"ColumnPositions", positions},
                                {"RowSpacing", 0.0},
                                {"Portrait", 1}});
  }

  void Setting(const QString& id, const QString& value) {
    Insert("SharedINI",
           {{"VariableGroup", "VedaVavi"}, {"VariableId", id}, {"VariableValue", value}});
  }

  void RunEntry(const QString& handler) {
    Output.Documents.clear();
    Prompts.ClearPrompts();
    Statements.clear();
    Run(Catalogue, handler);
  }

  QStringList TextsAfter(const QString& caption) const {
    QStringList after;
    const QStringList texts = Output.AllTexts();
    for (int i = 0; i + 1 < texts.size(); ++i)
      if (texts.at(i) == caption) after << texts.at(i + 1);
    return after;
  }

  TReportCatalogue Catalogue;
};

TEST_F(OtherListsTest, ListsPrintTheirInmatesAndLogAsTheSuiteDoes) {
  struct Case {
    const char* Handler;
    const char* KeepFromAnswer;  // null: not asked
    const char* SqlPart;
    QStringList Listed;  // texts that must print, in this order
    QStringList Left;
    QString Log;  // empty: no row
  } cases[] = {
      {"WorkRelease1Click",
       nullptr,
       "AND j.WORKRELEASE = :WORKRELEASE ORDER BY j.WORKRELTYPE,j.LNAME",
       {"N/A", "CARTER, CY Q", "DAY LABOR", "ADAMS, ANN Q"},
       {"DAVIS, DI Q"},
       kPrintLog + "Misc Reports, Work Release Report"},
      {"InmateWorkers1Click",
       nullptr,
       "WHERE j.TRUSTY = 1 AND j.NAMERELEAS = 0",
       {"MIN", "ADAMS, ANN Q", "KITCHEN"},
       {"CARTER, CY Q"},
       kPrintLog + "Jail Reports Inmate Workers"},
      // Same-name bookings stay apart; a booking without cases prints only
      // its booking lines; the facility is quoted as the session holds it.
      {"InmatesOnHoldReport1Click",
       nullptr,
       "A.FACICODE = 'MAIN  ' ORDER BY A.LNAME, A.FNAME, A.BOOKNO, B.CASENO, C.CHARGENO",
       {"ADAMS, ANN Q", "C1", "CH1", "CH2", "BAKER, BO Q", "SMITH, JOHN Q", "S1", "C3", "CH4",
        "SMITH, JOHN Q", "S2", "C2", "CH3"},
       {"DAVIS, DI Q"},
       {}},
      {"InmatesKeepFromList1Click",
       "No",
       "on inmate.BOOKNO = K.BOOKNO   JOIN jailbook enemy",
       {"ADAMS, ANN Q", "BAKER, BO", "Fought"},
       {"EVANS, EV"},
       {}},
      {"InmatesKeepFromList1Click",
       "Yes",
       "on inmate.BOOKNO = K.BOOKNO LEFT OUTER JOIN jailbook",
       {"ADAMS, ANN Q", "BAKER, BO", "EVANS, EV"},
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Handler);
    Exec("DELETE FROM JailTransLog");
    Prompts = TScriptedPrompts();
    if (c.KeepFromAnswer)
      Prompts.AddAnswer("Do you want to include Keep From's that are not currently in Jail?",
                        c.KeepFromAnswer);
    RunEntry(c.Handler);
    ASSERT_FALSE(Selects().isEmpty());
    EXPECT_TRUE(Selects().first().contains(QString::fromLatin1(c.SqlPart)))
        << (Selects().first()).toStdString();
    const QStringList texts = Output.AllTexts();
    int at = -1;
    for (const QString& text : c.Listed) {
      const int next = texts.indexOf(text, at + 1);
      EXPECT_GT(next, at) << text.toStdString() << " in " << texts.join('|').toStdString();
      if (next > at) at = next;
    }
    for (const QString& text : c.Left) EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    EXPECT_EQ(LogRows(), c.Log.isEmpty() ? QStringList() : QStringList{c.Log});
    EXPECT_TRUE(Prompts.Texts(TPromptKind::pkWarning).isEmpty());
  }
}

TEST_F(OtherListsTest, OnHoldCaseWithoutCommentsSaysSo) {
  RunEntry("InmatesOnHoldReport1Click");
  EXPECT_EQ(Output.AllTexts().count("No comments available."), 3);
  EXPECT_FALSE(TextsAfter("Case No:").contains(QString()));
}

TEST_F(OtherListsTest, EmptyListsSaySo) {
  Exec("UPDATE JAILBOOK SET WORKRELEASE = 0, TRUSTY = 0, HOLD = 0, KPFROM = 0");
  struct Case {
    const char* Handler;
    const char* Message;
  } cases[] = {
      {"WorkRelease1Click", "There are no inmates with Work Release status assigned."},
      {"InmateWorkers1Click", "There are no inmates with Inmate Worker status assigned."},
      {"InmatesOnHoldReport1Click", "No active inmates were found."},
      {"InmatesKeepFromList1Click",
       "No Active inmates have been identified on the keep from list."},
  };
  Prompts.AddAnswer("Do you want to include Keep From's that are not currently in Jail?", "Yes");
  for (const Case& c : cases) {
    RunEntry(c.Handler);
    EXPECT_EQ(Prompts.Texts(TPromptKind::pkInformation), QStringList{c.Message});
    EXPECT_TRUE(Output.Documents.empty());
  }
  EXPECT_TRUE(LogRows().isEmpty());
}

// The two SMITHs differ by first name, so the labels' name order is one.
class IdLabelsTest : public OtherListsTest {
 protected:
  void SetUp() override {
    OtherListsTest::SetUp();
    Exec("UPDATE JAILBOOK SET FNAME = 'JANE' WHERE BOOKNO = 'S2'");
  }

  void Answers(const QStringList& skip, const QStringList& count, const QString& decision) {
    for (const QString& s : skip) Prompts.AddAnswer(kSkip, s);
    for (const QString& c : count) Prompts.AddAnswer(kCount, c);
    if (!decision.isEmpty()) Prompts.AddAnswer(kDecision, decision);
  }

  // The booking numbers of the labels in printing order.
  QStringList Labels() const { return TextsAfter("Booking #:"); }
};

TEST_F(IdLabelsTest, InputBoxesDecideSkipAndCount) {
  struct Case {
    QStringList Skip;
    QStringList Count;
    QStringList Messages;  // errors and information shown
    QStringList Labels;
    int FirstTopUm;  // top of the first label's name, -1: nothing printed
  } cases[] = {
      // Empty entries: no skip, one label each, in name order.
      {{""}, {""}, {}, {"B1", "B4", "B5", "S2", "S1"}, 12700 + 1000},
      // Two labels an inmate, one after the other; four labels skipped.
      {{"4"},
       {"2"},
       {},
       {"B1", "B1", "B4", "B4", "B5", "B5", "S2", "S2", "S1", "S1"},
       4 * 25400 + 12700 + 1000},
      {{"9"}, {"1"}, {}, {"B1", "B4", "B5", "S2", "S1"}, 9 * 25400 + 12700 + 1000},
      {{"10", "0"},
       {"1"},
       {"You can only skip 9 labels."},
       {"B1", "B4", "B5", "S2", "S1"},
       12700 + 1000},
      {{"-1", "x", "1"},
       {"a", "1"},
       {"Please Enter A Valid Number", "Please Enter A Valid Number",
        "Please Enter A Valid Number"},
       {"B1", "B4", "B5", "S2", "S1"},
       25400 + 12700 + 1000},
      // Nothing to print: nothing printed or logged.
      {{"0"}, {"0"}, {}, {}, -1},
      {{"0"}, {"100000"}, {"No more than 999 labels can be printed for one inmate."}, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Skip.join(',').toStdString() + " / " + c.Count.join(',').toStdString());
    Exec("DELETE FROM JailTransLog");
    Prompts = TScriptedPrompts();
    Answers(c.Skip, c.Count, "All Inmates");
    RunEntry("IDLabels1Click");
    QStringList shown = Prompts.Texts(TPromptKind::pkError);
    shown << Prompts.Texts(TPromptKind::pkInformation);
    EXPECT_EQ(shown, c.Messages);
    EXPECT_EQ(Labels(), c.Labels);
    EXPECT_EQ(LogRows(), c.Labels.isEmpty() ? QStringList() : QStringList{kLabelLog});
    if (c.FirstTopUm >= 0) {
      const TTextCommand* first = Output.FindText("ADAMS, ANN Q");
      ASSERT_TRUE(first);
      EXPECT_EQ(first->Box.top(), c.FirstTopUm);
      EXPECT_EQ(Output.Documents.front().Pages.front().WidthUm, 215900);
    }
  }
}

TEST_F(IdLabelsTest, ACountThatIsNoNumberShowsTheConversionMessage) {
  Answers({"0"}, {"1a"}, "All Inmates");
  RunEntry("IDLabels1Click");
  EXPECT_EQ(Prompts.Texts(TPromptKind::pkWarning),
            QStringList{"'1a' is not a valid integer value / procedure: "
                        "TfrmJBReportsMain.IDLabels1Click"});
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(IdLabelsTest, ARefusedScriptedAnswerEndsTheRunWithItsMessage) {
  Answers({"10"}, {"1"}, "All Inmates");
  try {
    RunEntry("IDLabels1Click");
    FAIL() << "the refused answer was asked again";
  } catch (const EScriptedPromptError& e) {
    EXPECT_EQ(ExceptionMessage(e),
              "The answer \"10\" to \"Labels to skip:\" was refused: You can only skip 9 labels.");
  }
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(IdLabelsTest, CancelInAnInputBoxEndsTheEntry) {
  for (const auto& [skip, count] : {std::pair{"Cancel", "1"}, std::pair{"0", "Cancel"}}) {
    Prompts = TScriptedPrompts();
    Answers({skip}, {count}, "All Inmates");
    RunEntry("IDLabels1Click");
    EXPECT_TRUE(Output.Documents.empty());
    EXPECT_EQ(Prompts.Count(TPromptKind::pkDecision), 0);
  }
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(IdLabelsTest, OneInmateIsConfirmedAndLoggedWithHisKeys) {
  Answers({"0"}, {"2"}, "Selected One");
  Prompts.AddAnswer("Select an Inmate", "S1");
  Prompts.AddAnswer(
      "An arm band will be printed for Inmate [ S1:SMITH, JOHN Q ]\n Do you want to "
      "continue?",
      "Yes");
  RunEntry("IDLabels1Click");
  EXPECT_EQ(Labels(), QStringList({"S1", "S1"}));
  const auto rows = Db->Run("SELECT KEY1, KEY2, NOTE2 FROM JailTransLog").Rows;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0].toString(), "S1");
  EXPECT_EQ(rows[0][1].toString(), "MS1");

  // A cancelled lookup still asks about the first inmate; No prints nothing.
  Exec("DELETE FROM JailTransLog");
  Prompts = TScriptedPrompts();
  Answers({"0"}, {"1"}, "Selected One");
  Prompts.AddAnswer("Select an Inmate", "Cancel");
  Prompts.AddAnswer(
      "An arm band will be printed for Inmate [ B1:ADAMS, ANN Q ]\n Do you want to "
      "continue?",
      "No");
  RunEntry("IDLabels1Click");
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(IdLabelsTest, PrinterSetupsThatCannotHoldTheLabelsAreRefused) {
  struct Case {
    double Height;
    QVariant Columns;
    QVariant Positions;
    const char* Skip;
    QString Message;
  } cases[] = {
      {9.0, 3, "0.19,2.94,5.69", "9", kSkipInvalid},
      {0.0, 3, "0.19,2.94,5.69", "0", "The label printer configuration gives no page size."},
      {11.0, 0, "", "0", "The label printer configuration gives no columns (ColumnCount 0)."},
      {11.0, 3, "0.19/2.94/5.69", "0",
       "The label printer's column positions \"0.19/2.94/5.69\" are not 3 numbers of inches."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message.toStdString());
    Printer(c.Height, c.Columns, c.Positions);
    Prompts = TScriptedPrompts();
    Answers({c.Skip}, {"1"}, "All Inmates");
    RunEntry("IDLabels1Click");
    EXPECT_EQ(Prompts.Texts(TPromptKind::pkInformation), QStringList{c.Message});
    EXPECT_TRUE(Output.Documents.empty());
    EXPECT_TRUE(LogRows().isEmpty());
  }
  Exec("DELETE FROM CfgLabelPrinters");
  Prompts = TScriptedPrompts();
  Answers({"0"}, {"1"}, "All Inmates");
  RunEntry("IDLabels1Click");
  EXPECT_EQ(Prompts.Texts(TPromptKind::pkInformation), QStringList{kTooShort});
}

TEST_F(IdLabelsTest, WristBandSettingsChooseTheSecondLineAndTheBarCode) {
  Exec("UPDATE JAILBOOK SET InmatePhonePinNumber = 'PIN' || BOOKNO, INSNUMBER = 'ICE' || BOOKNO");
  Setting("ShowPhonePinOnWristBand", "TRUE");
  Setting("ShowXFieldAsBarcodeOnWristBand", "ecsoid");
  Answers({"0"}, {"1"}, "0");  // Esc: every inmate
  RunEntry("IDLabels1Click");
  EXPECT_EQ(TextsAfter("Phone PIN:").first(), "PINB1");
  QStringList bars;
  for (const TReportDocument& d : Output.Documents)
    for (const TReportPage& page : d.Pages)
      for (const TDrawCommand& command : page.Commands)
        if (const auto* b = std::get_if<TBarcodeCommand>(&command)) bars << b->Data;
  EXPECT_EQ(bars, QStringList({"MB1", "MB4", "MB5", "MS2", "MS1"}));
  EXPECT_TRUE(Selects().last().startsWith(
      "SELECT [BOOKNO], [ECSOID], [LNAME], [FNAME], [MNAME], [TITLE], [INMPICTURE], [BOOKDATE], "
      "[BOOKTIME], [INSNUMBER], [InmatePhonePinNumber] FROM JAILBOOK (READUNCOMMITTED) WHERE  "
      "(NAMERELEAS = 0 OR NAMERELEAS IS NULL) AND FACICODE = 'MAIN' ORDER BY LNAME, FNAME, MNAME"))
      << (Selects().last()).toStdString();
  // Booking date and time print on the label.
  EXPECT_TRUE(Output.AllTexts().contains("08:15 AM"));

  Exec(
      "UPDATE SharedINI SET VariableValue = 'BOOKNO; DROP TABLE JAILBOOK' WHERE VariableId = "
      "'ShowXFieldAsBarcodeOnWristBand'");
  Exec("DELETE FROM JailTransLog");
  Prompts = TScriptedPrompts();
  Answers({"0"}, {"1"}, "All Inmates");
  RunEntry("IDLabels1Click");
  EXPECT_EQ(Prompts.Texts(TPromptKind::pkWarning),
            QStringList{"The wristband bar code column \"BOOKNO; DROP TABLE JAILBOOK\" is not a "
                        "booking column. / procedure: TfrmJBReportsMain.IDLabels1Click"});
  EXPECT_TRUE(LogRows().isEmpty());
}

}  // namespace
