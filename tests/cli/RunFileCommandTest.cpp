#include "cli/ProgramRunner.h"
#include "fixtures/PdfTools.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kSiteReports = QStringLiteral(TH_SITE_REPORTS_DIR);

TEST(RunFileCommandTest, CheckFileAcceptsTheShippedFilesAndNamesAFault) {
  for (const char* name : {"JailCensus.xml", "InmatesByClassification.xml", "BookingSheet.xml"}) {
    const TRun run = RunProgram({"check-file", kSiteReports + '/' + name});
    EXPECT_EQ(run.ExitCode, 0) << name << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains("is a valid report file")) << run.Out.toStdString();
  }
  QTemporaryDir dir;
  const QString bad = dir.filePath("bad.xml");
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "<report title=\"T\">\n<statement>SELECT 1 AS A</statement>\n<layout>\n<detail>\n"
      "<field name=\"A\" format=\"dollars\"/></detail></layout></report>");
  file.close();
  const TRun run = RunProgram({"check-file", bad});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_TRUE(run.Err.startsWith("tallyhouse check-file: " + bad +
                                 ", line 5, <field>: unknown format \"dollars\""))
      << run.Err.toStdString();
}

// The demo database, its menus' rows, and each shipped file run headless.
class RunFileDemoTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunProgram({"demo-db", Database, "--scale", "0"}).ExitCode, 0);
  }
  TRun RunFile(const QString& file, const QStringList& params, const QString& out) {
    QStringList args{"run-file", file,         "--as", "DEMO",  "FA", "--db",
                     Database,   "--facility", "MAIN", "--out", out};
    for (const QString& param : params) args << "--param" << param;
    return RunProgram(args);
  }
  QTemporaryDir Folder;
  QString Database = Folder.filePath("demo.db");
};

TEST_F(RunFileDemoTest, ListShowsTheDatabaseDrivenEntries) {
  const TRun run = RunProgram({"list", "--db", Database});
  EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_TRUE(
      run.Out.contains("Misc Reports / Jail Census  file SiteReports/JailCensus.xml, "
                       "parameters FacilityID;StartDate;EndDate;StartText;EndText, default"))
      << run.Out.toStdString();
  EXPECT_TRUE(run.Out.contains("Misc Charts / Inmates by Classification"));
  EXPECT_TRUE(run.Out.contains("Misc Reports / Booking Sheet"));
  EXPECT_TRUE(run.Out.contains("\n3 database-driven entries\n"));
}

TEST_F(RunFileDemoTest, EachShippedFileRunsToAPdfWithItsTitleAndRows) {
  const QString today = QDate::currentDate().toString("yyyy-MM-dd");
  const struct {
    const char* File;
    QStringList Params;
    QStringList Texts;
  } cases[] = {
      {"JailCensus.xml",
       {"FacilityID=MAIN", "StartDate=2000-01-01", "EndDate=" + today, "StartText=01/01/2000",
        "EndText=today"},
       {"Jail Census", "Booking No", "Classification", "In Custody", "Total inmates:"}},
      {"InmatesByClassification.xml",
       {"FacilityID=MAIN"},
       {"Inmates by Classification", "MAXIMUM SECURITY", "Inmates in classification:"}},
  };
  for (const auto& c : cases) {
    const QString pdf = Folder.filePath(QString::fromLatin1(c.File) + ".pdf");
    const TRun run = RunFile(kSiteReports + '/' + c.File, c.Params, pdf);
    ASSERT_EQ(run.ExitCode, 0) << c.File << run.Err.toStdString();
    const QString text = PdfTools::Text(pdf);
    for (const QString& expected : c.Texts)
      EXPECT_TRUE(text.contains(expected)) << c.File << ": " << expected.toStdString();
  }
}

TEST_F(RunFileDemoTest, AFaultyRunNamesTheFileAndLeavesNoFile) {
  const QString pdf = Folder.filePath("x.pdf");
  const struct {
    QString File;
    QStringList Params;
    QString Error;
  } cases[] = {
      {kSiteReports + "/JailCensus.xml",
       {"FacilityID=MAIN"},
       "no value for the parameter \"StartDate\""},
      {kSiteReports + "/BookingSheet.xml",
       {"UniqueKey=x", "Extra=1"},
       "the file declares no parameter \"Extra\""},
      {Folder.filePath("missing.xml"), {}, "the report file cannot be read"},
  };
  for (const auto& c : cases) {
    const TRun run = RunFile(c.File, c.Params, pdf);
    EXPECT_EQ(run.ExitCode, 2) << c.Error.toStdString();
    EXPECT_TRUE(run.Err.contains(c.File)) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(c.Error)) << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

}  // namespace
