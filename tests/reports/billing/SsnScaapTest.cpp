#include "BillingFixture.h"

#include "reports/billing/AnsiFixedText.h"
#include "reports/billing/SsnScaapEntries.h"
#include "reports/billing/SsnScaapRuns.h"
#include "reports/billing/SsnScaapStatements.h"
#include "reports/billing/SsnScaapTexts.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace SsnScaapTexts;

const TSsnFileHeader kHeader{
    "P", QDate(2015, 12, 10), QDate(2015, 3, 1), QDate(2015, 3, 31), "FAC123 ", "RP12", "MAIN"};

TSsnRow SsnRow(const QString& last, const QString& first, const QString& middle) {
  return {"123456789",       last,    first, middle,         QDate(1980, 2, 3), "M",
          QDate(2015, 3, 5), QDate(), "S",   "MAINJBN000123"};
}

TEST(SsnRecordTest, FieldsSitAtTheirPositions) {
  const struct {
    const char* Name;
    TSsnRow Row;
    TSsnFileHeader Header;
    QString Line;
  } cases[] = {
      {"held, no release", SsnRow("O'BRIEN-SMITH", "ANN", "Q"), kHeader,
       "123456789TPV317OBRIEN SMITH ANN       Q      02031980MP121020150301201503312015000000000305"
       "201500000000SFAC123 RP12000123         "},
      {"all names blank", SsnRow("", " ", ""), kHeader,
       "123456789TPV317" + QString(30, '0') +
           "02031980MP121020150301201503312015000000000305201500000000SFAC123 RP12000123         "},
      {"long last name cut, punctuation cleaned", SsnRow("VANDERWESTHUIZEN", "J.R.(\"JO\")", "A&B"),
       kHeader,
       "123456789TPV317VANDERWESTHUIJRJO      AB     02031980MP121020150301201503312015000000000305"
       "201500000000SFAC123 RP12000123         "},
  };
  for (const auto& c : cases) {
    const QString line = SsnRecord(c.Row, c.Header);
    EXPECT_EQ(line.size(), kSsnWidth) << c.Name;
    EXPECT_EQ(line, c.Line) << c.Name;
  }
}

TEST(SsnRecordTest, EmptyChoicesAndReleasesFillAsTheFileExpects) {
  TSsnRow row = SsnRow("DOE", "JOHN", "");
  row.Dob = QDate();
  row.RelDate = QDate(2015, 3, 20);
  row.Ssn = "";
  TSsnFileHeader header = kHeader;
  header.ReportType.clear();
  header.FacilityId.clear();
  header.ReporterId.clear();
  header.FacilityCode = "MAIN  ";  // stored padded: the trimmed code counts
  const QString line = SsnRecord(row, header);
  EXPECT_EQ(line.mid(0, 9), "000000000");
  EXPECT_EQ(line.mid(45, 8), "        ");  // no date of birth
  EXPECT_EQ(line.mid(54, 1), " ");         // no report type
  EXPECT_EQ(line.mid(95, 8), "03202015");  // released
  EXPECT_EQ(line.mid(104, 11), "           ");
  EXPECT_EQ(line.mid(115, 10), "000123    ");
}

TEST(ScaapRecordTest, FieldsSitAtTheirPositions) {
  const TScaapRow held{"A123456789", "GARCÍA",          "JOSÉ",  "",    QDate(1975, 6, 7), "M100",
                       "MX",         QDate(2015, 2, 1), QDate(), "FBI1"};
  const QString line = ScaapRecord(held);
  EXPECT_EQ(line.size(), kScaapWidth);
  EXPECT_EQ(line, QString("A12345678") + QString("GARCÍA").leftJustified(40) +
                      QString("JOSÉ").leftJustified(25) + QString(25, ' ') + "19750607" +
                      QString("M100").leftJustified(15) + QString("MX").leftJustified(10) +
                      "20150201" + QString(8, ' ') + QString("FBI1").leftJustified(10));
  // One byte a character in the file, so the widths hold.
  EXPECT_EQ(AnsiFixedText::ToWindows1252(line).size(), kScaapWidth);
  EXPECT_EQ(AnsiFixedText::ToWindows1252("Ж€"), QByteArray("?\x80"));
}

TEST(ScaapRecordTest, FileNameUsesBlanksForDateSeparators) {
  EXPECT_EQ(ScaapFileName(QDate(2015, 12, 10)), "SCAAP 12 10 2015.txt");
}

// MAIN bookings in March 2015, between them all the SSN record's cases, and
// the SCAAP cases: country MX (abroad), TX (a US state), ZZ (no country row).
class SsnScaapRunTest : public BillingFixture {
 public:
  void SetUp() override {
    BillingFixture::SetUp();
    RegisterSsnScaap(Catalogue);
    Exec(
        "INSERT INTO CfgState (Code, CountryFKey, SCAAPCode, UniqueKey) VALUES "
        "('US', NULL, NULL, 'CUS'), ('MEX', NULL, 'MX', 'CMX'), ('TX', 'CUS', NULL, 'STX'), "
        "('MX', 'CMX', NULL, 'SMX'), ('ZZ', 'CNONE', 'ZZ', 'SZZ')");
    AddBooking("JAILBOOK", "MAIN000001", "ADAMS", 0, "2015-03-02", {},
               {{"SSN", "123-45-6789"},
                {"DOB", "1980-02-03 00:00:00"},
                {"SEX", "F"},
                {"INMATESTATUS", "S"},
                {"INSCOUNTRYCODE", "MX"},
                {"INSNUMBER", "A123456789"}});
    AddBooking("JBHISTO", "MAIN000002", "BAKER", 1, "2015-03-03", "2015-03-04",
               {{"SSN", "12A456789"}, {"INSCOUNTRYCODE", "TX"}});
    AddBooking("JAILBOOK", "MAIN000003", "CROSS", 0, "2015-01-10", {}, {{"INSCOUNTRYCODE", "ZZ"}});
    AddBooking("JBHISTO", "MAIN000004", "DAVIS", 1, "2015-01-10", "2015-03-20",
               {{"INSCOUNTRYCODE", "MX"}});
    AddBooking("JAILBOOK", "MAIN000005", "EVANS", 0, "2015-04-02", {});
  }
  void AnswerSsn(const QString& from = "03/01/2015", const QString& to = "03/31/2015") {
    Prompts.AddAnswer("From Date", from);
    Prompts.AddAnswer("To Date", to);
    Prompts.AddAnswer("Facility ID", "fac123x");
    Prompts.AddAnswer("Reporter ID", "rp12");
    Prompts.AddAnswer("Report Type", "R");
  }
  QTemporaryDir Dir;
};

TEST_F(SsnScaapRunTest, SsnFileHasOneLinePerBookingOfTheRange) {
  const QString file = Dir.filePath("ssn-out");
  AnswerSsn();
  Prompts.AddAnswer("File Name", file);
  Run(Catalogue, "SSNActiveAndInactiveTextFile1Click");
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << Messages().join('|').toStdString();
  const QByteArray bytes = written.readAll();
  EXPECT_EQ(bytes.size(), 2 * kSsnWidth + 2);  // two lines, one separator
  EXPECT_FALSE(bytes.endsWith("\r\n"));
  const QList<QByteArray> lines = bytes.split('\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith("123456789TPV317ADAMS")) << lines[0].toStdString();
  EXPECT_EQ(lines[0].mid(54, 1), "R");
  EXPECT_EQ(lines[0].mid(104, 6), "FAC123");  // upper-cased, cut to 6
  EXPECT_EQ(lines[0].mid(115, 10), "000001    ");
  EXPECT_TRUE(lines[1].startsWith("000000000TPV317BAKER"));
  EXPECT_EQ(lines[1].mid(95, 8), "03042015");
  EXPECT_EQ(LogRows(),
            QStringList{"17|JAILBOOK|DEMO|Jail Reports Module|Billing Reports, SSN, Text File"});
}

TEST_F(SsnScaapRunTest, SsnReportListsTheSameBookings) {
  AnswerSsn();
  Run(Catalogue, "SSNActReport1Click");
  const QStringList texts = Output.AllTexts();
  for (const char* text : {"MAIN000001", "MAIN000002", "SSN Report", "FAC123", "RP12",
                           "R      Regular File", "03/04/2015", "N/A"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
  EXPECT_FALSE(texts.contains("MAIN000003"));
  EXPECT_EQ(LogRows(),
            QStringList{"17|JAILBOOK|DEMO|Jail Reports Module|Billing Reports, SSN, Report"});
}

TEST_F(SsnScaapRunTest, SsnWithoutRowsOrDatesSaysSo) {
  AnswerSsn("01/01/2001", "01/02/2001");
  Run(Catalogue, "SSNActReport1Click");
  EXPECT_TRUE(Messages().contains("There are no records that match the selected dates."));
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(SsnScaapRunTest, ScaapFileListsInmatesBornAbroad) {
  Dialogs.SetAnswer("from", "03/01/2015");
  Dialogs.SetAnswer("to", "03/31/2015");
  Prompts.AddAnswer(ScaapFourDayQuestion(), "No");
  Run(Catalogue, "Report5Click");
  const QStringList texts = Output.AllTexts();
  EXPECT_TRUE(texts.contains("MAIN000001"));   // held since the 2nd
  EXPECT_TRUE(texts.contains("MAIN000004"));   // held since before the period
  EXPECT_FALSE(texts.contains("MAIN000002"));  // a US state
  EXPECT_FALSE(texts.contains("MAIN000003"));  // its country row is missing
  EXPECT_TRUE(texts.contains("SCAAP Report"));
  EXPECT_EQ(LogRows(),
            QStringList{"17|JAILBOOK|DEMO|Jail Reports Module|Billing Reports, SCAAP, Report"});
}

TEST_F(SsnScaapRunTest, FourDayOptionDropsShortStays) {
  // ADAMS booked on the 2nd is still held; DAVIS released on the 20th.
  const struct {
    const char* From;
    const char* To;
    QStringList Listed;
  } cases[] = {{"03/01/2015", "03/31/2015", {"MAIN000001", "MAIN000004"}},
               {"03/01/2015", "03/05/2015", {"MAIN000004"}},  // booked 3 days before the end
               {"03/17/2015", "03/31/2015", {"MAIN000001"}},  // released 3 days after the start
               {"03/16/2015", "03/31/2015", {"MAIN000001", "MAIN000004"}}};
  Prompts.AddAnswer(ScaapFourDayQuestion(), "Yes");
  for (const auto& c : cases) {
    Output.Documents.clear();
    Dialogs.SetAnswer("from", c.From);
    Dialogs.SetAnswer("to", c.To);
    Run(Catalogue, "Report5Click");
    QStringList listed;
    for (const QString& b : {"MAIN000001", "MAIN000004"})
      if (Output.AllTexts().contains(b)) listed << b;
    EXPECT_EQ(listed, c.Listed) << c.From << "-" << c.To;
  }
}

TEST_F(SsnScaapRunTest, ScaapWithoutRowsSaysSo) {
  Dialogs.SetAnswer("from", "01/01/2001");
  Dialogs.SetAnswer("to", "01/02/2001");
  Prompts.AddAnswer(ScaapFourDayQuestion(), "No");
  Run(Catalogue, "TextFile5Click");
  EXPECT_TRUE(Messages().contains("No alien inmates were found."));
}

}  // namespace
