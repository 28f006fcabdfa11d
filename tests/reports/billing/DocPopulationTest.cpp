#include "BillingFixture.h"

#include "reports/billing/DocPopulationEntries.h"
#include "reports/billing/DocPopulationTexts.h"
#include "reports/framework/dialogs/DocReportEntryModel.h"

#include "reports/engine/DeviceRegistry.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace DocPopulationTexts;

TDocSummaryRow Line(int no, std::initializer_list<std::pair<int, int>> days, bool juvenile = false,
                    const char* sex = "M") {
  TDocSummaryRow row;
  row.PrtLineNo = no;
  row.Adult = !juvenile;
  row.Juvenile = juvenile;
  row.Sex = QString::fromLatin1(sex);
  row.StatusDesc = QStringLiteral("LINE %1").arg(no);
  for (const auto& [day, count] : days) row.Days[day - 1] = count;
  return row;
}

TEST(DocPopulationTextsTest, SubmissionLineAsTheStateReadsIt) {
  std::vector<TDocSummaryRow> rows{Line(1, {{1, 10}}), Line(2, {}), Line(3, {{5, 62}})};
  for (int d = 1; d <= 31; ++d) rows[0].Days[d - 1] = 10;  // 310
  EXPECT_EQ(SubmissionLine(" 12345", "67890 ", QDate(2015, 12, 31), rows),
            "1 12345 67890 31 2015 12 310 0 62\r\n");
  // A leap February ends on the 29th.
  TDocReportEntryModel february({}, "1", "2", QDate(2016, 3, 15));
  EXPECT_EQ(SubmissionLine("1", "2", february.EndDate().date(), {}), "1 1 2 29 2016 02\r\n");
}

TEST(DocPopulationTextsTest, AverageCountsOnlyDaysWithInmates) {
  const struct {
    const char* Name;
    TDocSummaryRow Row;
    int Total;
    const char* Ave;
  } cases[] = {
      {"every day 0", Line(1, {}), 0, "0.00"},
      {"ten days of 3",
       Line(1, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}),
       30, "3.00"},
      {"uneven", Line(1, {{1, 1}, {31, 2}}), 3, "1.50"},
      {"thousands", Line(1, {{1, 2500}, {2, 2000}}), 4500, "2,250.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CaseLevelTotal(c.Row.Days), c.Total) << c.Name;
    EXPECT_EQ(AverageText(c.Row.Days), QString::fromLatin1(c.Ave)) << c.Name;
  }
}

TEST(DocPopulationTextsTest, SideLabelsSpellTheLevelsAndLeaveOtherLinesBlank) {
  QStringList labels;
  for (int line = 1; line <= 50; ++line) labels << SideLabel(line);
  const QStringList expected{
      "", "FEL",  "ONY", "",    "",    "  MI", "SDE",  "MEA", "NOR", "",     // 1-10
      "", "",     "OTH", "ER",  "",    "",     "",     "FEL", "ONY", "",     // 11-20
      "", "  MI", "SDE", "MEA", "NOR", "",     "",     "",    "OTH", "ER",   // 21-30
      "", "",     "",    "FEL", "ONY", "",     "  MI", "SDE", "MEA", "NOR",  // 31-40
      "", "",     "FEL", "ONY", "",    "  MI", "SDE",  "MEA", "NOR", ""};    // 41-50
  EXPECT_EQ(labels, expected);
  EXPECT_TRUE(RuleUnder(16));
  EXPECT_FALSE(RuleUnder(15));
  EXPECT_EQ(SectionText(false, "U"), "ADULT MALE");
  EXPECT_EQ(SectionText(false, ""), "ADULT MALE");
  EXPECT_EQ(SectionText(true, "F"), "JUVENILE FEMALE");
}

TEST(DocPopulationTextsTest, CsvIsCommaSeparatedCells) {
  EXPECT_EQ(CsvDefaultName(QDate(2015, 12, 1)), "DOC Summary December2015.csv");
  const QString csv = CsvText({Line(1, {{1, 2}}), Line(17, {{2, 1}}, false, "F")});
  const QStringList lines = csv.split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_TRUE(lines[0].startsWith(",NO,CASE LEVELS,1,2,3,"));
  EXPECT_EQ(lines[1], "ADULT MALE");
  EXPECT_TRUE(lines[2].startsWith(",1,LINE 1,2,0,"));
  EXPECT_TRUE(lines[2].endsWith(",2,2.00"));
  EXPECT_EQ(lines[3], "ADULT FEMALE");
  EXPECT_TRUE(lines[5].startsWith(",,Grand Total,2,1,0,"));
  EXPECT_TRUE(lines[5].endsWith(",3"));
}

TEST(DocReportEntryModelTest, OpensOnLastMonthAndChecksItsFields) {
  TDocReportEntryModel january({{"A&B", "Annex & Branch", true}, {"<M>", "Main", true}}, "1234567",
                               "98765", QDate(2016, 1, 20));
  EXPECT_EQ(january.Month, 12);
  EXPECT_EQ(january.Year, 2015);
  EXPECT_EQ(january.FacilityId, "12345");  // at most 5 characters
  EXPECT_EQ(january.StartDate(), QDateTime(QDate(2015, 12, 1), QTime(0, 0), Qt::UTC));
  EXPECT_EQ(january.EndDate(), QDateTime(QDate(2015, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
  EXPECT_EQ(january.FacilitiesXml(),
            "<Facilities><FaciCode>A&amp;B</FaciCode><FaciCode>&lt;M&gt;</FaciCode></Facilities>");
  EXPECT_TRUE(january.OkEnabled());
  january.SetYear(1999);
  EXPECT_FALSE(january.OkEnabled());
  january.SetYear(2030);
  january.CheckAll(false);
  EXPECT_FALSE(january.OkEnabled());
  EXPECT_EQ(january.OkProblem(), "Please select at least one facility.");
  january.Facilities[1].Checked = true;
  EXPECT_EQ(january.FacilitiesXml(), "<Facilities><FaciCode>&lt;M&gt;</FaciCode></Facilities>");
  january.SetCountyId("");
  EXPECT_FALSE(january.OkEnabled());
}

// One adult male held without a case all of February 2016: the procedure
// counts him on the adult "ALL OTHER" line every day.
class DocPopulationRunTest : public BillingFixture {
 public:
  void SetUp() override {
    BillingFixture::SetUp();
    RegisterDocPopulation(Catalogue);
    AddBooking("JAILBOOK", "B1", "ADAMS", 0, "2016-01-10", {},
               {{"DOB", "1980-01-01 00:00:00"}, {"SEX", "M"}});
  }
  // The dialog's answers for one run.
  void Answer(const QString& year = "2016", const QString& facilities = {}) {
    Prompts.AddAnswer("Facility ID", "12345");
    Prompts.AddAnswer("County ID", "67890");
    Prompts.AddAnswer("Month", "February");
    Prompts.AddAnswer("Year", year);
    if (!facilities.isEmpty()) Prompts.AddAnswer("Select Facilities", facilities);
  }
  QTemporaryDir Dir;
};

TEST_F(DocPopulationRunTest, TextFileIsOneLineOfTotals) {
  const QString file = Dir.filePath("doc.txt");
  Answer();
  Prompts.AddAnswer("File Name", file);
  Run(Catalogue, "Text1Click");
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << Messages().join('|').toStdString();
  const QByteArray line = written.readAll();
  EXPECT_TRUE(line.startsWith("1 12345 67890 29 2016 02 ")) << line.toStdString();
  EXPECT_TRUE(line.endsWith("\r\n"));
  EXPECT_TRUE(line.contains(" 29")) << "29 inmate-days on one line";
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(DocPopulationRunTest, FormPrintsSectionsTotalsAndGrandTotal) {
  Answer();
  Run(Catalogue, "Report1Click");
  const QStringList texts = Output.AllTexts();
  for (const char* text : {"County Detention Facility", "ADULT MALE", "Grand Total", "TOTAL", "AVE",
                           "1.00", "Month:  February", "Year:  2016", "ID No: 12345"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
}

TEST_F(DocPopulationRunTest, PdfNameGetsThePdfExtension) {
  TStandardDeviceRegistration devices;
  Answer();
  Prompts.AddAnswer("File Name", Dir.filePath("summary.txt"));
  Run(Catalogue, "miPDFClick");
  EXPECT_TRUE(QFile::exists(Dir.filePath("summary.pdf"))) << Messages().join('|').toStdString();
  EXPECT_FALSE(QFile::exists(Dir.filePath("summary.txt")));
}

TEST_F(DocPopulationRunTest, CsvIsCommaSeparatedText) {
  Answer();
  Prompts.AddAnswer("File Name", Dir.filePath("summary.csv"));
  Run(Catalogue, "miCSVClick");
  QFile csv(Dir.filePath("summary.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << Messages().join('|').toStdString();
  EXPECT_TRUE(csv.readAll().startsWith(",NO,CASE LEVELS,1,"));
}

TEST_F(DocPopulationRunTest, EmptySummarySaysSo) {
  Answer("2001");  // nobody held then
  Run(Catalogue, "Report1Click");
  EXPECT_TRUE(Messages().contains("No active inmates were found."));
  EXPECT_EQ(Output.PageCount(), 0);
}

TEST_F(DocPopulationRunTest, YearOutsideTheListIsRefused) {
  Answer("1999");
  Run(Catalogue, "Report1Click");
  EXPECT_EQ(Output.PageCount(), 0);
  EXPECT_GT(Prompts.Count(TPromptKind::pkWarning), 0);
}

TEST_F(DocPopulationRunTest, NoFacilityCheckedIsRefused) {
  Answer("2016", "None");
  Run(Catalogue, "Report1Click");
  EXPECT_TRUE(Messages().contains("Please select at least one facility."));
  EXPECT_EQ(Output.PageCount(), 0);
}

}  // namespace
