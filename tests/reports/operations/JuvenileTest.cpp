#include "SentenceJuvenileFixture.h"

#include "reports/operations/JuvenileTexts.h"

#include <QFile>
#include <QFileInfo>

namespace {

class JuvenileTest : public SentenceJuvenileFixture {
 protected:
  QString FilePath() const {
    return QDir(Documents()).filePath(JuvenileTexts::FileName(QDate::currentDate()));
  }
  QByteArray File() const {
    QFile file(FilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

struct TJuvenileCase {
  const char* Handler;
  const char* From;
  QStringList Printed;
  QStringList Absent;
  const char* Log;
  const char* Sql;
};

// The previewed lists: rows, texts, log row, statement.
TEST_F(JuvenileTest, ListsPrintTheirJuvenilesAndLogTheirRow) {
  const TJuvenileCase cases[] = {
      {"JuvenileReport2Click",
       "03/05/2015",
       {"Active Juvenile Report", "CHILD, CARL", "YOUNG, YVES", "Total Juveniles In Jail:", "2",
        "No Description Available", "TRUANCY", "LOITERING", "Cell not assigned.", "Not assigned.",
        "Domestic Violence"},
       {"ADAMS, AMY", "KIDD, KIM"},
       "JAILBOOK|DEMO|Juvenile Reports, Local Report",
       "ORDER BY JB.LNAME,JB.FNAME, JB.BOOKNO, c.CASENO"},
      {"DJJActReport3Click",
       "03/05/2015",
       {"Department of Juvenile Justice ", "Active Juvenile Report", "CHILD, CARL", "YOUNG, YVES",
        "J1", "J2", "$35.00", "$0.00", "$10.00",
        "Total Juveniles In Jail:", "Classification not assigned.", "No Bond"},
       {"ADAMS, AMY", "KIDD, KIM"},
       "JAILBOOK|DEMO|Juvenile Reports, Department of Juvenile Justice, Active, Report",
       "ORDER BY A.LNAME,A.FNAME, A.BOOKNO, B.CASENO"},
      // Released juveniles booked in the range, not released in it.
      {"DJJRelReport3Click",
       "03/04/2015",
       {"Inactive Juvenile Report", "JONES, JOE", "KIDD, KIM", "CURFEW",
        "Total Juveniles Released:", "No comments available."},
       {"CHILD, CARL", "HILL, HAL"},
       "JBHISTO|DEMO|Juvenile Reports, Department of Juvenile Justice, InActive, Report",
       " AND BOOKDATE <= '03/04/2015'"},
  };
  for (const TJuvenileCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    Output.Documents.clear();
    Prompts.ClearPrompts();
    Statements.clear();
    Db->Exec(QStringLiteral("DELETE FROM JailTransLog"));
    Window(c.From, c.From);
    RunEntry(QString::fromLatin1(c.Handler));
    EXPECT_EQ(Messages(), QStringList());
    ASSERT_EQ(Output.Documents.size(), 1u);
    const QStringList texts = Output.AllTexts();
    for (const QString& text : c.Printed) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    for (const QString& text : c.Absent) EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    EXPECT_EQ(LogRows(), QStringList{LogRow(c.Log)});
    ASSERT_FALSE(Selects().isEmpty());
    EXPECT_TRUE(Selects().last().contains(QString::fromLatin1(c.Sql)))
        << Selects().last().toStdString();
  }
}

// One booking block for two cases and three charges; a juvenile without a
// case prints once.
TEST_F(JuvenileTest, OneBlockPerBookingOneLinePerCharge) {
  Window("03/05/2015", "03/05/2015");
  RunEntry(QStringLiteral("DJJActReport3Click"));
  EXPECT_EQ(Printed(QStringLiteral("CHILD, CARL")), 1);
  EXPECT_EQ(Printed(QStringLiteral("YOUNG, YVES")), 1);
  EXPECT_EQ(Printed(QStringLiteral("FJ11")) + Printed(QStringLiteral("FJ12")) +
                Printed(QStringLiteral("FJ23")),
            3);
}

// The files on the device's grid: 10 columns and 6 rows per inch, CR LF;
// a text that would run into the one before it starts a blank after it.
const char* const kActiveFile =
    "CLAY COUNTY SHERIFF            Department of Juvenile Justice\r\n"
    "Active Juvenile Report\r\n"
    "From: 03/05/2015   To: 03/05/2015\r\n"
    "\r\n"
    "Name                            Sex Race DOB  Age Booking No ECSOID\r\n"
    "CHILD, CARL                     M W  01/02/1999 16 B3       E3\r\n"
    "\r\n"
    " Facility Code         Facility Description\r\n"
    "          FJ11         No Description Available\r\n"
    "\r\n"
    " Facility Code         Facility Description\r\n"
    "          FJ12         TRUANCY\r\n"
    "\r\n"
    " Facility Code         Facility Description\r\n"
    "          FJ23         LOITERING\r\n"
    "\r\n"
    "Name                            Sex Race DOB  Age Booking No ECSOID\r\n"
    "YOUNG, YVES                     M W  01/02/1999 16 B4       E4\r\n"
    "\r\n"
    " Facility Code         Facility Description\r\n";

const char* const kInactiveFile =
    "CLAY COUNTY SHERIFF\r\n"
    " Inactive Juvenile Report\r\n"
    "From: 03/04/2015   To: 03/04/2015\r\n"
    "\r\n"
    "JONES, JOE                           03/04/2015 08:00 AM 03/05/2015 10:00 AM\r\n"
    "M W 01/02/1999 16 H2       E7\r\n"
    "\r\n"
    "KIDD, KIM                            03/04/2015 08:00 AM 03/05/2015 10:30 AM\r\n"
    "M W 01/02/1999 16 H3       E8                 J2     RELEASED\r\n"
    " FK11                   CURFEW\r\n";

// Both files as the state receives them, written before the log row.
TEST_F(JuvenileTest, TextFilesMatchTheirGoldenCopies) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"DJJActivesClick", "03/05/2015", kActiveFile,
       "JAILBOOK|DEMO|Juvenile Reports, Department of Juvenile Justice, Active, Text File"},
      {"DJJReleasedClick", "03/04/2015", kInactiveFile,
       "JBHISTO|DEMO|Juvenile Reports, Department of Juvenile Justice, InActive, Text File"},
  };
  for (const auto& [handler, from, golden, log] : cases) {
    SCOPED_TRACE(handler);
    Prompts.ClearPrompts();
    Db->Exec(QStringLiteral("DELETE FROM JailTransLog"));
    Window(from, from);
    RunEntry(QString::fromLatin1(handler));
    EXPECT_EQ(QString::fromLatin1(File()), QString::fromLatin1(golden));
    EXPECT_EQ(LogRows(), QStringList{LogRow(log)});
    EXPECT_EQ(Messages(), QStringList{JuvenileTexts::WrittenMessage(FilePath())});
    EXPECT_TRUE(Output.Documents.empty());
  }
}

// A documents folder that cannot be made (a file stands in its place, which
// stops a run as root too, unlike permissions): the path named, no file,
// no log row.
TEST_F(JuvenileTest, UnwritableFolderLogsNothing) {
  QDir(Documents()).removeRecursively();
  QFile blocker(Documents());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Window("03/05/2015", "03/05/2015");
  RunEntry(QStringLiteral("DJJActivesClick"));
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].contains(QDir::toNativeSeparators(FilePath())))
      << Messages()[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(FilePath()));
  EXPECT_EQ(LogRows(), QStringList());
}

// A fresh account has no documents folder yet: it is made for the file.
TEST_F(JuvenileTest, AMissingDocumentsFolderIsMade) {
  QDir(Documents()).removeRecursively();
  Window("03/05/2015", "03/05/2015");
  RunEntry(QStringLiteral("DJJActivesClick"));
  EXPECT_TRUE(QFileInfo::exists(FilePath()));
}

TEST_F(JuvenileTest, EmptyListsAndTheFormWithoutData) {
  const std::pair<const char*, const char*> cases[] = {
      {"JuvenileReport2Click", "No active juveniles were found."},
      {"DJJActivesClick", "No cases were found for any active juveniles."},
      {"DJJActReport3Click", "No cases were found for any active juveniles."},
      {"DJJReleasedClick", "No cases were found for any inactive juveniles."},
      {"DJJRelReport3Click", "No cases were found for any inactive juveniles."},
  };
  for (const auto& [handler, message] : cases) {
    SCOPED_TRACE(handler);
    Prompts.ClearPrompts();
    Window("01/01/2001", "01/02/2001");
    RunEntry(QString::fromLatin1(handler));
    EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(message)});
  }
  EXPECT_EQ(LogRows(), QStringList());
  RunEntry(QStringLiteral("FloridaJJDPAComplianceMonitoringReportingForm1Click"));
  ASSERT_EQ(Output.Documents.size(), 1u);
  EXPECT_EQ(Output.Documents[0].Orientation, QPageLayout::Landscape);
  EXPECT_TRUE(Output.AllTexts().contains(QStringLiteral("OFFENDER TYPE")));
  EXPECT_EQ(LogRows(),
            QStringList{LogRow("|DEMO|Juvenile Reports, Compliance Monitoring Reporting Form")});
}

TEST(JuvenileTexts, FileNameUsesBlanksOnlyInTheName) {
  EXPECT_EQ(JuvenileTexts::FileName(QDate(2015, 12, 10)),
            QStringLiteral("Juvenile Report 12 10 2015.txt"));
  EXPECT_EQ(FormatDateTime(QStringLiteral("ddddd"), QDate(2015, 12, 10)),
            QStringLiteral("12/10/2015"));
}

}  // namespace
