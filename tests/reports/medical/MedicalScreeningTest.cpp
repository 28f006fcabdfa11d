/*
 * Tests the medical screening report entries against the medical fixture's database, with four
 * extra screenings added in SetUp. Each fixture test picks a date range, and an inmate for the
 * single-inmate entries, then runs an entry by its handler name. It then checks the single SELECT
 * the run records, the printed texts, the log rows and any messages. The tests built on TEST alone
 * check the entry rows' last dialog, the SignsScreening decision, and the per-layout texts
 * MedicalScreeningTexts prints for NULL or empty values.
 */
#include "MedicalFixture.h"

#include "reports/medical/MedicalScreeningEntries.h"
#include "reports/medical/MedicalScreeningRuns.h"
#include "reports/medical/MedicalScreeningStatements.h"
#include "reports/medical/MedicalScreeningTexts.h"

using MedicalScreeningTexts::TScreeningLayout;

namespace {

// Expected as the only message when the chosen range holds no screening.
const QString kNoVisit =
    QStringLiteral("There are no medical visit records that match your criteria.");

// The screenings of 03/05/2015 besides the medical fixture's records:
//   B1 ADAMS   S1 at 08:30 (every text column NULL), S2 at 09:30 (texts
//              given, the empty-string cases)
//   B2 BAKER   S3 at 10:00, a female screening (pregnant)
//   H1 DAVIS   S4 at 11:00, released
class MedicalScreeningTest : public MedicalFixture {
 public:
  // The JAILBOOK UPDATE has no WHERE, so every active booking gets the same address and a NULL
  // phone number. Statements and StatementParams are emptied only after all setup writes, so each
  // test starts with both lists empty.
  void SetUp() override {
    MedicalFixture::SetUp();
    Exec(
        "UPDATE JAILBOOK SET HOUSENO = '12', STREET = 'ELM ST', CITY = 'LIBERTY', STATE = 'MO', "
        "ZIP = '64068', PHONENO = NULL");
    // No extra values, so S1 gets only the six base columns and every text column keeps its
    // default.
    AddScreening("B1", "S1", "08:30:00", {});
    // S2 stores empty strings where S1 has NULLs; the layouts print the two differently, as
    // NullAndEmptyTextsFollowEachLayout checks.
    AddScreening("B1", "S2", "09:30:00",
                 {{"ABNORMALDESC", ""},
                  {"HEALTHINSNAME", ""},
                  {"INMATEDOCNAME", ""},
                  {"MEDICATIONUSED", "ASPIRIN"},
                  {"KINLNAME", "ADAMS"},
                  {"KINFNAME", "AL"},
                  {"CONSCIOUS", 1},
                  {"PREGNANT", 0}});
    AddScreening("B2", "S3", "10:00:00", {{"PREGNANT", 1}, {"WEEKSPREG", "12"}});
    AddScreening("H1", "S4", "11:00:00", {});
    Statements.clear();
    StatementParams.clear();
  }

  // Builds one parameterized INSERT into JBMEDI. Six base columns always come first: the booking,
  // ECSOID as "M" plus the booking, the screening number, Day(), At(time) and LNAME "SCREENER".
  // Each extra pair follows in the given order. For example, S2's eight pairs give fourteen
  // columns bound to ?1 through ?14.
  void AddScreening(const char* bookNo, const char* medicalNo, const char* time,
                    const std::vector<std::pair<const char*, QVariant>>& values) {
    QStringList columns{"BOOKNO", "ECSOID", "MEDICALNO", "RPTDATE", "RPTTIME", "LNAME"};
    std::vector<QVariant> params{QString::fromLatin1(bookNo),
                                 QStringLiteral("M") + bookNo,
                                 QString::fromLatin1(medicalNo),
                                 Day(),
                                 At(time),
                                 QStringLiteral("SCREENER")};
    for (const auto& [column, value] : values) {
      columns << QString::fromLatin1(column);
      params.push_back(value);
    }
    QStringList marks;
    // Placeholders are numbered from 1, one per parameter, so they stay matched to the columns,
    // which grow in step with params.
    for (std::size_t i = 1; i <= params.size(); ++i) marks << QStringLiteral("?%1").arg(i);
    Exec(QStringLiteral("INSERT INTO JBMEDI (%1) VALUES (%2)")
             .arg(columns.join(", "), marks.join(", ")),
         params);
  }
};

// Active chooses the expected table, JAILBOOK or JBHISTO, and the release condition. A null Inmate
// marks an all-inmates entry, for which no BOOKNO filter may appear. Note is the last field of the
// one expected log row.
struct TScreeningCase {
  const char* Handler;
  const char* Inmate;
  bool Active;
  QStringList Numbers;  // MEDICALNO printed, in order; empty: the no-data message
  const char* Title;    // printed in the title band; null for the single-inmate form
  const char* Note;
};

// Active entries list S1, S2 and S3, because H1 is released. ADAMS sorts before BAKER and
// MEDICALNO breaks the tie, which gives S1, S2, S3. The inactive entries see only S4.
TEST_F(MedicalScreeningTest, EveryEntryReadsItsPopulationPrintsItsFormsAndLogs) {
  const TScreeningCase cases[] = {
      {"AllMedScreenActiveClick",
       nullptr,
       true,
       {"S1", "S2", "S3"},
       "Medical Screenings for Active Inmates",
       "Medical Reports, Medical Screening, Active"},
      {"Sel1MedScreenActiveClick",
       "B1",
       true,
       {"S1", "S2"},
       nullptr,
       "Medical Reports, Medical Screening, Active"},
      {"AllMedScreenInactiveClick",
       nullptr,
       false,
       {"S4"},
       "Medical Screenings for Inactive Inmates",
       "Medical Reports, Medical Screening, Inactive"},
      {"Sel1MedScreenInactiveClick",
       "H1",
       false,
       {"S4"},
       nullptr,
       "Medical Reports, Medical Screening, Inactive"},
  };
  for (const TScreeningCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    NextCase();
    WholeDay();
    if (c.Inmate) PickInmate(QString::fromLatin1(c.Inmate));
    RunEntry(QString::fromLatin1(c.Handler));
    const QStringList selects = ReportSelects();
    // Each run must issue exactly one report SELECT; ASSERT stops this case before front() is read
    // on an empty list.
    ASSERT_EQ(selects.size(), 1);
    const QString sql = selects.front();
    EXPECT_TRUE(sql.startsWith(MedicalScreeningStatements::ScreeningSelectList()));
    // The newline-delimited fragments fix the line each clause sits on, not just its presence.
    EXPECT_TRUE(sql.contains(c.Active ? "\n JAILBOOK\n" : "\n JBHISTO\n"));
    EXPECT_TRUE(sql.contains(
        "\n JB (READUNCOMMITTED), JBMEDI MI (READUNCOMMITTED) WHERE JB.BOOKNO = MI.BOOKNO\n"));
    EXPECT_TRUE(sql.contains(c.Active ? "\n AND (JB.NAMERELEAS = 0 OR JB.NAMERELEAS IS NULL)\n"
                                      : "\n AND JB.NAMERELEAS = 1 \n"));
    // The booking filter appears exactly when an inmate was picked; its value is not checked.
    EXPECT_EQ(sql.contains(" AND JB.BOOKNO = '"), c.Inmate != nullptr);
    EXPECT_TRUE(sql.contains(" AND JB.FACICODE = 'MAIN'"));
    EXPECT_TRUE(sql.contains(
        " AND (dbo.JustTheDate(MI.[RPTDATE]) + dbo.JustTheTime(MI.[RPTTIME]) BETWEEN "));
    EXPECT_TRUE(sql.endsWith(") ORDER BY JB.LNAME, JB.FNAME, JB.MNAME, JB.BOOKNO, MI.MEDICALNO"));
    // The MEDICALNO values printed, in order, must equal the case's list exactly, so extra or
    // missing screenings fail.
    EXPECT_EQ(After("Medical Number:"), c.Numbers);
    // Exactly one log row per run, differing between cases only in its last field.
    EXPECT_EQ(LogRows(), QStringList{QStringLiteral("17|JBMEDI|DEMO|Jail Reports Module|%1")
                                         .arg(QString::fromLatin1(c.Note))});
    const QStringList texts = Output.AllTexts();
    // The all-inmates form has a report date/time caption and no signature block. The
    // single-inmate form prints its own heading, a screened-by caption and signature lines, but no
    // Inmate Name caption.
    if (c.Title) {
      EXPECT_GE(texts.count(QString::fromLatin1(c.Title)), 2);  // title band and page header
      EXPECT_TRUE(texts.contains("Report Date/Time"));
      EXPECT_FALSE(texts.contains("Inmate Signature"));
    } else {
      EXPECT_TRUE(texts.contains("Medical Screening Report"));
      EXPECT_TRUE(texts.contains("Medical Screening By:"));
      EXPECT_TRUE(texts.contains("Inmate Signature"));
      EXPECT_TRUE(texts.contains("Officer Signature"));
      EXPECT_FALSE(texts.contains("Inmate Name:"));
    }
    // On failure, the joined messages show what was reported instead.
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
  }
}

TEST_F(MedicalScreeningTest, AnEmptyRangeSaysSoAndLogsNothing) {
  // The range lies the day after every screening, so nothing matches: one message, no log row and
  // no page.
  Range(QStringLiteral("03/06/2015 12:00 AM"), QStringLiteral("03/06/2015 11:59 PM"));
  RunEntry(QStringLiteral("AllMedScreenActiveClick"));
  EXPECT_EQ(Messages(), QStringList{kNoVisit});
  EXPECT_TRUE(LogRows().isEmpty());
  EXPECT_EQ(Output.PageCount(), 0);
}

TEST(MedicalScreeningEntries, TheDialogAsksForAScreeningRange) {
  // Every entry row needs at least one dialog, and the date/time range dialog must be its last.
  for (const TEntryRow& row : MedicalScreeningRows()) {
    ASSERT_FALSE(row.Dialogs.empty());
    EXPECT_EQ(row.Dialogs.back().Kind, TEntryDialogKind::dkDateTimeEntry);
    EXPECT_EQ(row.Dialogs.back().Caption,
              QStringLiteral("Select a Medical Screening Date/Time Range"));
  }
}

TEST_F(MedicalScreeningTest, NullAndEmptyTextsFollowEachLayout) {
  WholeDay();
  RunEntry(QStringLiteral("AllMedScreenActiveClick"));
  // S1 is all NULL, S2 has the empty strings.
  EXPECT_EQ(After("Explain:").mid(0, 1), QStringList{"Not applicable."});
  EXPECT_TRUE(Output.AllTexts().contains("There are no medications being taken at this time."));
  EXPECT_TRUE(Output.AllTexts().contains("ASPIRIN"));
  // S1's NULL and S2's empty company name both print N/A in the all-inmates layout.
  EXPECT_EQ(After("Insurance Company:").mid(0, 2), (QStringList{"N/A", "N/A"}));

  // The heading prints the booking's first screening: an empty company name.
  Exec("UPDATE JBMEDI SET HEALTHINSNAME = '' WHERE MEDICALNO = 'S1'");
  NextCase();
  WholeDay();
  RunEntry(QStringLiteral("AllMedScreenActiveClick"));
  // value(0) gives an empty string when the caption is missing, so a missing caption also fails
  // here.
  EXPECT_EQ(After("Insurance Company:").value(0), QStringLiteral("N/A"));
  NextCase();
  WholeDay();
  PickInmate(QStringLiteral("B1"));
  RunEntry(QStringLiteral("Sel1MedScreenActiveClick"));
  // The single form prints the empty company name as stored.
  // Nothing is printed between the caption and the next one.
  EXPECT_EQ(After("Insurance Company:").value(0), QStringLiteral("Inmate's Doctor:"));
}

TEST_F(MedicalScreeningTest, WitnessSignaturePartOnlyWhenShown) {
  // The same single-inmate run for B2 is done with the witness setting on and then off. Only the
  // witness caption follows the setting; the inmate signature prints either way.
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    NextCase();
    dtmJailAdminReports->SetShowWitnessSignatures(shown);
    WholeDay();
    PickInmate(QStringLiteral("B2"));
    RunEntry(QStringLiteral("Sel1MedScreenActiveClick"));
    EXPECT_EQ(Output.AllTexts().contains("Witness Signature"), shown);
    EXPECT_TRUE(Output.AllTexts().contains("Inmate Signature"));
  }
}

// Seven of the sixteen combinations are checked. Only the all-true case signs, and each other case
// turns off at least one condition.
TEST(MedicalScreeningHandOff, OnlyAnActiveSingleInmateWithCaptureAndAUsedReportIsSigned) {
  struct TCase {
    bool Active, OneInmate, Capture, Used, Signs;
  };
  const TCase cases[] = {
      {true, true, true, true, true},     {true, true, false, true, false},
      {true, true, true, false, false},   {false, true, true, true, false},
      {true, false, true, true, false},   {false, false, true, true, false},
      {false, true, false, false, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(SignsScreening(c.Active, c.OneInmate, c.Capture, c.Used), c.Signs)
        << c.Active << c.OneInmate << c.Capture << c.Used;
}

// FieldText tells NULL from an empty string per field. In the all layout, a NULL CELLNO prints N/A
// and an empty one prints nothing. The single-inmate layout does the same for INM_HOUSENO.
TEST(MedicalScreeningTexts, EachLayoutHasItsOwnEmptyTexts) {
  struct TCase {
    TScreeningLayout Layout;
    const char* Field;
    QVariant Value;
    const char* Text;
  };
  // A default QVariant, which is the NULL value passed to FieldText.
  const QVariant null;
  const QVariant empty = QString();
  const auto all = TScreeningLayout::slAll;
  const auto one = TScreeningLayout::slSelectOne;
  const TCase cases[] = {
      {all, "CELLNO", null, "N/A"},
      {all, "CELLNO", QStringLiteral(""), ""},
      {all, "INM_HOUSENO", QStringLiteral(""), "N/A"},
      {all, "INMATEDOCNAME", QStringLiteral(""), "N/A"},
      {all, "ABNORMALDESC", QStringLiteral(""), "Not applicable."},
      {all, "HOPELESSNESS_EXPLAIN", null, "No comments available."},
      {all, "FEMALE_ADDITIONALINFO", null, "No comments available."},
      {all, "MEDICATIONUSED", null, "There are no medications being taken at this time."},
      {all, "MEDALLERGICTO", null, "There are no allergies."},
      {all, "SPECIFICDIETINFORMATION", null, "There are no diet requirements."},
      {all, "PROBLEMSOTHER", null, "There are no medical or psychiatric problems."},
      {all, "EXPOSEDTOEXPLAIN", null, "Not applicable."},
      {all, "RESPIRATION", null, "N/A"},
      {all, "MEDICATIONINFO", null, "No comments available."},
      {all, "WEEKSPREG", null, ""},
      {one, "INM_HOUSENO", QStringLiteral(""), ""},
      {one, "INM_HOUSENO", null, "N/A"},
      {one, "HEALTHINSNAME", QStringLiteral(""), ""},
      {one, "INMATEDOCNAME", null, ""},
      {one, "ABNORMALDESC", QStringLiteral(""), ""},
      {one, "ABNORMALDESC", null, "Not applicable."},
      {one, "HOPELESSNESS_EXPLAIN", null, "Not applicable."},
      {one, "FEMALE_ADDITIONALINFO", null, "Not applicable."},
      {one, "TEMPERATURE", null, "N/A"},
      {one, "PLACEMENT_REMARKS", null, "No comments available."},
      {one, "LASTTETANUS", QStringLiteral("2010"), "2010"},
  };
  // On failure, the message names the field and its layout.
  for (const TCase& c : cases)
    EXPECT_EQ(MedicalScreeningTexts::FieldText(c.Layout, QString::fromLatin1(c.Field), c.Value),
              QString::fromLatin1(c.Text))
        << c.Field << (c.Layout == all ? " all" : " one");
  // The arguments are first, middle and last name, as the next check shows: "AL", "B", "ADAMS"
  // gives "ADAMS, AL B". A blank last name with empty first and middle names gives N/A.
  EXPECT_EQ(MedicalScreeningTexts::ContactName({}, {}, QStringLiteral(" ")), QStringLiteral("N/A"));
  EXPECT_EQ(MedicalScreeningTexts::ContactName(QStringLiteral("AL"), QStringLiteral("B"),
                                               QStringLiteral("ADAMS")),
            QStringLiteral("ADAMS, AL B"));
}

}  // namespace
