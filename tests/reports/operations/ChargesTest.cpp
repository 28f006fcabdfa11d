/*
 * Runs each charges report entry from the catalogue that ChargesFixture registers, against its
 * bookings, cases, charges and warrants. Each run is checked on the one SELECT it records, the
 * texts it prints, the prompts it shows and the JailTransLog rows it writes. The table-driven test
 * clears documents, statements, prompts and the log before each entry. It sets the whole-day
 * window only for entries with a date range and answers the juvenile question only for felony
 * entries. Other tests cover per-case sums, split bookings, the FelonyFlag setting, a cancelled
 * dialog, the strict DV window, warrant code texts and facility quoting.
 */
#include "reports/operations/ChargesFixture.h"

#include "reports/operations/ChargesTexts.h"

namespace {

// Window is false for the warrant and probation entries, which ask for no range and print no
// "From:". Every Sql fragment and Printed text must appear, and no Absent text may. NoData is read
// only when Log is null.
struct TChargesCase {
  const char* Handler;
  bool Window;
  const char* Juveniles;  // the felony question's answer; null: not asked
  QStringList Sql;
  QStringList Printed;
  QStringList Absent;
  const char* Log;  // null: nothing found, the message is NoData
  const char* NoData;
};

// The no-data message shared by most entries; the DV and warrant entries have their own.
const char* const kNoMatch = "There are no records that match your search.";

class ChargesTest : public ChargesFixture {};

TEST_F(ChargesTest, EveryEntryListsItsChargesAndLogsItsRow) {
  // With juveniles answered "No", ADULT = 1 drops BAKER (ADULT 0) and CARTER (NULL). Answered
  // "Yes", the arrest-date entry prints both. The misdemeanor entry prints ROBBERY because a case
  // lists all its charges. The released misdemeanor and DUI entries find nothing, since R1's only
  // charge is a felony. The warrant entry reads MNI rows with WARACT = 1, so only MF1 prints: W-1
  // and W-2, but not AR-1.
  const TChargesCase cases[] = {
      {"FelActive5Click",
       true,
       "No",
       {" And A.ADULT = 1 ", "AND CH.ACL = 'F')", "ORDER BY A.LNAME, A.FNAME, A.BOOKNO, B.CASENO"},
       {"Felony Report for Active Inmates", "ADAMS, ANN", "ROBBERY", "BATTERY", "RESISTING",
        "$5,000.00", "Inmate Total:"},
       {"BAKER, BOB", "CARTER, CY", "DAVIS, DI", "GRANT, GUS"},
       "17|JBCHARGE|DEMO|Jail Reports Module|Reports w/Charges, Felony, Active",
       nullptr},
      {"FelRelease2Click",
       true,
       "Yes",
       {" FROM JBHISTO A (READUNCOMMITTED)", " (A.NAMERELEAS = 1)"},
       {"Felony Report for Inactive Inmates", "GRANT, GUS", "FORGERY"},
       {"ADAMS, ANN"},
       "17|JBCHARGE|DEMO|Jail Reports Module|Reports w/Charges, Felony, Active",
       nullptr},
      {"ActiveFelonybyArrestDateClick",
       true,
       "Yes",
       {"dbo.JustTheDate(B.ARR_DATE) + dbo.JustTheTime(B.ARR_TIME) BETWEEN "},
       {"Felony Report for Active Inmates by Arrest Date", "ADAMS, ANN", "BAKER, BOB",
        "CARTER, CY"},
       {},
       "17|JBCHARGE|DEMO|Jail Reports Module|Reports w/Charges, Felony, Active",
       nullptr},
      {"InactiveFeleonyByArrestDateClick",
       true,
       "Yes",
       {},
       {"GRANT, GUS"},
       {},
       "17|JBCHARGE|DEMO|Jail Reports Module|Reports w/Charges, Felony, Active",
       nullptr},
      {"MisdActive6Click",
       true,
       nullptr,
       {"Where A.ADULT = 1", "AND CH.ACL = 'M')"},
       {"Misdemeanor Report for Active Inmates", "ADAMS, ANN", "ROBBERY", "DAVIS, DI",
        "EVANS, EVE"},
       {"BAKER, BOB", "GRANT, GUS"},
       "17|JBCHARGE|DEMO|Jail Reports Module|Reports w/Charges, Misdemeanor, Active",
       nullptr},
      {"MIsdRelease3Click", true, nullptr, {" AND(A.NAMERELEAS = 1)"}, {}, {}, nullptr, kNoMatch},
      {"ActiveMisdByArrestDateClick",
       true,
       nullptr,
       {"B.ARR_DATE"},
       {"ADAMS, ANN"},
       {},
       "17|JBCHARGE|DEMO|Jail Reports Module|Reports w/Charges, Misdemeanor, Active",
       nullptr},
      {"InactiveMisdByArrestDateClick", true, nullptr, {}, {}, {}, nullptr, kNoMatch},
      {"DUIActiveClick",
       true,
       nullptr,
       {"(C.FSDESC LIKE '%DUI%' OR C.FCICCODEV LIKE '%DUI%')"},
       {"DUI Report for Active Inmates", "DRIVING", "DUI SECOND", "DUI THIRD"},
       {"DOMESTIC BATTERY", "ADAMS, ANN", "Inmate Total:"},
       "17|JBCHARGE|DEMO|Jail Reports Module|Reports w/Charges, DUI, Active",
       nullptr},
      {"DUIReleasedClick", true, nullptr, {" AND (A.NAMERELEAS = 1) "}, {}, {}, nullptr, kNoMatch},
      {"ActiveDUIByArrestDateClick",
       true,
       nullptr,
       {},
       {"DUI Report for Active Inmates by Arrest Date"},
       {},
       "17|JBCHARGE|DEMO|Jail Reports Module|Reports w/Charges, DUI, Active",
       nullptr},
      {"InactiveDUIByArrestDateClick", true, nullptr, {}, {}, {}, nullptr, kNoMatch},
      {"DVactive4Click",
       true,
       nullptr,
       {"WHERE C.DV = 1", "A.BOOKTIME > '12/30/1899 12:00:00 AM'", "A.BOOKDATE < '03/01/2026'"},
       {"Domestic Violence Report for Active Inmates", "DOMESTIC BATTERY", "DAVIS, DI"},
       {"DUI SECOND", "Case Active", "Inmate Total:"},
       "17|JBCHARGE|DEMO|Jail Reports Module|Reports w/Charges, Domestic Violence, Active",
       nullptr},
      {"DVRelease1Click",
       true,
       nullptr,
       {"FROM  JBHISTO A"},
       {},
       {},
       nullptr,
       "There are no inactive inmates with Domestic Violence charges."},
      {"WarrantReport1Click",
       false,
       nullptr,
       {"ARREST..ARREST C", "MNI..MNI (READUNCOMMITTED) WHERE WARACT = 1"},
       {"Warrant Report", "ADAMS, ANN", "W-1", "W-2", "Warrant/Ottic", "Active", "Q", "N/A",
        "Inmate Total:"},
       {"AR-1", "W-4", "DAVIS, DI", "From:"},
       "17|MNI|DEMO|Jail Reports Module|Reports w/Charges, Inmates With Warrants Report",
       nullptr},
      {"ViolationofProbationFailuretoAppearReport1Click",
       false,
       nullptr,
       {"C.FCICCODEV LIKE 'PROB VIOLATION%'"},
       {"Violation of Probation/Failure to Appear Report", "EVANS, EVE", "Inmate Total:"},
       {"ADAMS, ANN", "From:"},
       "17|JBCHARGE|DEMO|Jail Reports Module|Reports w/Charges, Violation of Probation/Failure "
       "to Appear Report",
       nullptr},
  };
  for (const TChargesCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    // Clears every output before each entry, so counts and log rows belong to this entry alone.
    Output.Documents.clear();
    Statements.clear();
    Prompts.ClearPrompts();
    Exec("DELETE FROM JailTransLog");
    if (c.Window) WholeDay();
    // The answer is queued only for felony entries; the next check proves the question was asked
    // exactly then.
    if (c.Juveniles) Prompts.AddAnswer("Include Juveniles in the report? ", c.Juveniles);
    RunEntry(QString::fromLatin1(c.Handler));
    EXPECT_EQ(Prompts.Count(TPromptKind::pkConfirmation), c.Juveniles ? 1 : 0);
    ASSERT_EQ(Selects().size(), 1);
    for (const QString& fragment : c.Sql)
      EXPECT_TRUE(Selects().first().contains(fragment)) << fragment.toStdString();
    // For no-data entries, the only information prompt must be NoData and no log row may be
    // written; continue skips the output checks.
    if (!c.Log) {
      EXPECT_EQ(Prompts.Texts(TPromptKind::pkInformation), QStringList{c.NoData});
      EXPECT_TRUE(LogRows().isEmpty());
      continue;
    }
    ASSERT_EQ(Output.Documents.size(), 1u);
    const QStringList texts = Output.AllTexts();
    for (const QString& text : c.Printed) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    for (const QString& text : c.Absent) EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    EXPECT_EQ(LogRows(), QStringList{c.Log});
  }
}

// A case with one felony and two misdemeanor charges lists all three in
// both reports; each case footer shows that case's own sum.
TEST_F(ChargesTest, CasesListEveryChargeAndTheirOwnSums) {
  // K1 mixes one felony with two misdemeanors. $1,200.00 is 1,000 plus 200, because RESISTING's
  // NULL amount adds nothing. $155.00 would be F4's three cases summed, 50 + 75 + 30. The total of
  // 4 counts bookings F1, F4, F5 and F6.
  WholeDay();
  Prompts.AddAnswer("Include Juveniles in the report? ", "Yes");
  RunEntry("FelActive5Click");
  EXPECT_TRUE(Output.AllTexts().contains("RESISTING"));
  Output.Documents.clear();
  RunEntry("MisdActive6Click");
  const QStringList texts = Output.AllTexts();
  for (const char* charge : {"ROBBERY", "BATTERY", "RESISTING"})
    EXPECT_TRUE(texts.contains(charge)) << charge;
  EXPECT_TRUE(texts.contains("$1,200.00")) << "K1's sum, though its last charge has no amount";
  EXPECT_TRUE(texts.contains("$75.00"));
  EXPECT_FALSE(texts.contains("$155.00")) << "no running sum over the booking";
  EXPECT_EQ(TextsAfter("Inmate Total:"), QStringList{"4"});
}

// Two bookings of one name stay apart, each once.
TEST_F(ChargesTest, SplitBookingsOfOneNameStayApart) {
  // F4 and F5 share a name. BOOKNO sorts before CASENO, so F4's two DUI cases stay together and
  // each booking number prints once.
  WholeDay();
  RunEntry("DUIActiveClick");
  EXPECT_TRUE(
      Selects().first().endsWith("ORDER BY A.LNAME, A.FNAME, A.BOOKNO, B.CASENO, C.CHARGENO"));
  EXPECT_EQ(TextsAfter("Booking No:"), (QStringList{"F4", "F5"}));
}

// The flag "M" makes the felony entry select misdemeanors, so EVANS prints. "F'" is quoted with
// its quote doubled, matches no charge and ends in kNoMatch. last() reads the second run's SELECT.
TEST_F(ChargesTest, TheFelonyFlagIsReadAtEveryRunAndQuoted) {
  WholeDay();
  Prompts.AddAnswer("Include Juveniles in the report? ", "Yes");
  SetSetting("JailReports", "FelonyFlag", "M");
  RunEntry("FelActive5Click");
  EXPECT_TRUE(Selects().last().contains("AND CH.ACL = 'M')"));
  EXPECT_TRUE(Output.AllTexts().contains("EVANS, EVE"));
  SetSetting("JailReports", "FelonyFlag", "F'");
  Prompts.ClearPrompts();
  RunEntry("FelActive5Click");
  EXPECT_TRUE(Selects().last().contains("AND CH.ACL = 'F''')"));
  EXPECT_EQ(Prompts.Texts(TPromptKind::pkInformation), QStringList{kNoMatch});
}

// The juvenile question comes before the dialog; a cancelled dialog then
// runs and logs nothing.
TEST_F(ChargesTest, CancelledDialogAfterTheJuvenileQuestion) {
  // The one confirmation shows the question came before the dialog. The cancelled dialog leaves no
  // SELECT and no log row.
  Prompts.AddAnswer("Include Juveniles in the report? ", "No");
  Dialogs.SetAnswer(QStringLiteral("cancel"), QStringLiteral("yes"));
  RunEntry("FelActive5Click");
  EXPECT_EQ(Prompts.Count(TPromptKind::pkConfirmation), 1);
  EXPECT_TRUE(Selects().isEmpty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(ChargesTest, TheDomesticViolenceWindowIsStrict) {
  // F4 is booked at 10:00. A window starting exactly then excludes it because the comparison is
  // strict; starting at 09:59 includes it.
  Range("03/01/2026", "10:00 AM", "03/01/2026", "11:00 PM");
  RunEntry("DVactive4Click");
  EXPECT_EQ(Prompts.Texts(TPromptKind::pkInformation),
            QStringList{"There are no active inmates with Domestic Violence charges."})
      << "booked exactly at the start";
  Prompts.ClearPrompts();
  Range("03/01/2026", "09:59 AM", "03/01/2026", "11:00 PM");
  RunEntry("DVactive4Click");
  EXPECT_TRUE(Output.AllTexts().contains("DOMESTIC BATTERY"));
}

TEST_F(ChargesTest, WarrantTexts) {
  const struct {
    QVariant Code;
    const char* Type;
    const char* Status;
  } cases[] = {
      {"A", "Arrest Report", "Affidavit"},
      {"C", "Commitment", "N/A"},
      {"S", "Criminal Summons", "N/A"},
      {"D", "Dvi", "Temp Active Served"},
      {"W", "Warrant/Ottic", "Active"},
      {"T", "Warrant/Ottic", "N/A"},
      {QVariant(), "N/A", "N/A"},
      {"Q", "Q", "N/A"},
      {"1", "1", "Active"},
      {"9", "9", "Recalled"},
      {"2", "2", "Served"},
      {"E", "E", "Expired"},
      {"7", "7", "Permanent Not Served"},
      {"P", "P", "Permanent Served"},
      {"N", "N", "Temp Active Not Served"},
      {"H", "H", "On Hold"},
      {"Z", "Z", "Rejected By Supervisor"},
      {"X", "X", "Rejected/Unsigned By Judge"},
      {"J", "J", "Sent To Judge"},
      {"B", "B", "Recalled"},
  };
  // Known codes get a type name, and other codes echo themselves as the type. A NULL code gives
  // N/A for both. W and 1 both read Active, 9 and B both read Recalled, and an unlisted status
  // gives N/A.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Code.toString().toStdString());
    EXPECT_EQ(ChargesTexts::WarrantType(c.Code), c.Type);
    EXPECT_EQ(ChargesTexts::WarrantStatus(c.Code), c.Status);
  }
  EXPECT_EQ(ChargesTexts::OrNotAvailable(QVariant()), "N/A");
  EXPECT_EQ(ChargesTexts::OrNotAvailable("W-9"), "W-9");
}

TEST_F(ChargesTest, AQuoteInTheFacilityIsDoubled) {
  // The quote is doubled in the SQL literal. No booking is in that facility, so the warrant entry
  // gives its own no-data message.
  dtmJailAdminReports->xsFacilityID = QStringLiteral("O'B");
  RunEntry("WarrantReport1Click");
  ASSERT_EQ(Selects().size(), 1);
  EXPECT_TRUE(Selects().first().contains("A.FACICODE = 'O''B'"));
  EXPECT_EQ(Prompts.Texts(TPromptKind::pkInformation),
            QStringList{"There are no inmates with warrants."});
}

}  // namespace
