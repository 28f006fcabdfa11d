#include "ProgramRunner.h"
#include "TestTerminal.h"
#include "cli/CommandLine.h"
#include "data/sqlite/SqliteConnection.h"
#include "fixtures/PdfTools.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

struct TBadRun {
  QStringList Args;
  QString Error;
};

// Refused before anything is opened or written.
TEST(RunCommandTest, BadInputIsRefusedWithAClearMessage) {
  const TBadRun cases[] = {
      {{"run"}, "usage: tallyhouse run HANDLER"},
      {{"run", "HCAsofNowClick", "--as", "DEMO", "FA"}, "--out FILE is missing"},
      {{"run", "HCAsofNowClick", "--out", "x.pdf"}, "give either --user NAME or --as NAME LEVEL"},
      {{"run", "HCAsofNowClick", "--user", "A", "--as", "B", "FA", "--out", "x.pdf"},
       "give either --user NAME or --as NAME LEVEL"},
      {{"run", "HCAsofNowClick", "--as", "DEMO", "--out", "x.pdf"},
       "--as needs a user name and an access level"},
      {{"run", "HCAsofNowClick", "--as", "DEMO", "FA", "--out", "x.doc"},
       "The output file \"x.doc\" must end in .pdf, .txt, .csv, .png, .xlsx."},
      {{"run", "NoSuchHandler", "--as", "DEMO", "FA", "--out", "x.pdf"}, "NoSuchHandler"},
      {{"run", "HCAsofNowClick", "--as", "DEMO", "FA", "--out", "x.pdf", "--colour", "red"},
       "unknown option --colour"},
      {{"run", "HCAsofNowClick", "--as", "DEMO", "FA", "--out", "x.pdf", "--answer", "Yes"},
       "--answer needs QUESTION=ANSWER"},
      {{"run", "HCAsofNowClick", "--as", "DEMO", "FA", "--out", "x.pdf", "--db",
        "/nonexistent/x.db"},
       "the database file \"/nonexistent/x.db\" does not exist"},
  };
  for (const TBadRun& c : cases) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    EXPECT_EQ(RunCommand(c.Args, outStream, errStream), 2) << c.Args.join(' ').toStdString();
    errStream.flush();
    EXPECT_TRUE(err.contains(c.Error)) << err.toStdString();
    EXPECT_TRUE(out.isEmpty());
  }
}

}  // namespace

namespace {

// Runs of real entries on a small demo jail (created once for the suite).
class RunEntryTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Folder = new QTemporaryDir;
    Database = Folder->filePath("demo.db");
    ASSERT_EQ(RunProgram({"demo-db", Database, "--scale", "0"}).ExitCode, 0);
  }
  static void TearDownTestSuite() {
    delete Folder;
    Folder = nullptr;
  }

  static QString Out(const QString& name) { return Folder->filePath(name); }
  static TRun Run(const QStringList& args, const QList<QPair<QString, QString>>& environment = {},
                  const QByteArray& input = {}) {
    return RunProgram(QStringList{"run"} + args + QStringList{"--db", Database}, environment,
                      input);
  }

  static inline QTemporaryDir* Folder = nullptr;
  static inline QString Database;
};

TEST_F(RunEntryTest, APrintedReportIsWrittenToTheFileItsExtensionNames) {
  const TRun run =
      Run({"HCAsofNowClick", "--as", "DEMO", "FA", "--facility", "MAIN", "--out", Out("hc.pdf")});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(run.Out, Out("hc.pdf") + "\n");
  EXPECT_TRUE(PdfTools::Text(Out("hc.pdf")).contains("Head Count Report As of Now"));
}

TEST_F(RunEntryTest, TheLoginPasswordComesFromTheEnvironmentOrStandardInput) {
  const QStringList args = {"HCAsofNowClick", "--user", "DEMO",          "--facility",
                            "MAIN",           "--out",  Out("login.pdf")};
  EXPECT_EQ(Run(args, {{"TALLYHOUSE_PASSWORD", "TALLY2024"}}).ExitCode, 0);
  const TRun piped = Run(args, {}, "tally2024\n");
  EXPECT_EQ(piped.ExitCode, 0);
  // Not a terminal: nobody to ask.
  EXPECT_FALSE(piped.Err.contains("Password:")) << piped.Err.toStdString();
  const TRun wrong = Run(args, {{"TALLYHOUSE_PASSWORD", "wrong"}});
  EXPECT_EQ(wrong.ExitCode, 2);
  EXPECT_TRUE(wrong.Err.contains("did not complete")) << wrong.Err.toStdString();
}

struct TOutcome {
  QStringList Args;
  int ExitCode;
  QString Error;  // a fragment of standard error
};

TEST_F(RunEntryTest, NoDataBadAnswersAndUnansweredQuestionsSaySoInTheExitStatus) {
  const TOutcome cases[] = {
      {{"Active4Click", "--from", "01/01/1990 12:00 AM", "--to", "01/31/1990 11:59 PM"},
       1,
       "No records match the selected date and time."},
      {{"Active4Click", "--from", "02/30/2015 12:00 AM", "--to", "03/01/2015 11:59 PM"}, 2, ""},
      {{"ShortReport1Click"}, 2, "Include checked out inmates?"},
      {{"Active4Click", "--cancel", "yes"}, 1, ""},
  };
  for (const TOutcome& c : cases) {
    const TRun run = Run(c.Args + QStringList{"--as", "DEMO", "FA", "--facility", "MAIN", "--out",
                                              Out("outcome.pdf")});
    EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Args.join(' ').toStdString() << "\n"
                                        << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(c.Error)) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
  }
  EXPECT_FALSE(QFile::exists(Out("outcome.pdf")));
}

// Each built entry is refused the options it never reads, naming them, and
// still takes them where it reads them.
TEST_F(RunEntryTest, AnOptionIsTakenOnlyByEntriesThatReadIt) {
  const QString showInmates = "Do you want to show the inmates on this report?=No";
  const QString checkedOut = "Include checked out inmates?=Yes";
  const QStringList range = {"--from", "01/01/2000", "--to", "12/31/2099"};
  const QStringList times = {"--from-time", "12:00 AM", "--to-time", "11:59 PM"};
  // The demo jail is built around today.
  const QString today = QDate::currentDate().toString("MM/dd/yyyy");
  const TOutcome cases[] = {
      {{"HCAsofNowClick", "--date", "03/05/2015"}, 2, "--date is not read by HCAsofNowClick"},
      {{"HCAsofNowClick", "--cancel", "yes"}, 2, "--cancel is not read by HCAsofNowClick"},
      {{"HCSpecifyDateClick", "--time", "2:07 PM"}, 2, "--time is not read by HCSpecifyDateClick"},
      {{"HCSpecifyDateClick", "--from-time", "2:07 PM"}, 2, "--from-time is not read"},
      {{"ActAsOfInmateCountClick", "--from", "03/05/2015"}, 2, "--from is not read"},
      {{"btnSpecAllClick", "--dorm-from", "A"}, 2, "--dorm-from is not read by btnSpecAllClick"},
      {{"Active4Click", "--inmate", "1"}, 2, "--inmate is not read by Active4Click"},
      {{"Active4Click", "--agency", "CCSO"}, 2, "--agency is not read"},
      {{"ShortReport1Click", "--years", "2"}, 2, "--years is not read"},
      {{"ShortReport1Click", "--cells", "A1..A9"}, 2, "--cells is not read"},
      {{"HCAsofNowClick", "--answer", checkedOut}, 2, "HCAsofNowClick never asks"},
      {{"ShortReport1Click", "--answer", checkedOut, "--answer", "Include checked out inmates?=No"},
       2,
       "a different answer to \"Include checked out inmates?\""},
      // Where they are read, the same options run the report.
      {{"ActAsOfInmateCountClick", "--date", today, "--time", "12:00 AM"}, 0, ""},
      {QStringList{"HCSpecifyDateClick"} + range, 0, ""},
      {QStringList{"Active4Click"} + range + times, 0, ""},
      {QStringList{"DormDateByDateClick", "--dorm-from", "A", "--dorm-to", "J", "--answer",
                   showInmates} +
           range + times,
       0, ""},
      {{"ShortReport1Click", "--answer", checkedOut}, 0, ""},
  };
  for (const TOutcome& c : cases) {
    const TRun run = Run(
        c.Args + QStringList{"--as", "DEMO", "FA", "--facility", "MAIN", "--out", Out("read.pdf")});
    EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Args.join(' ').toStdString() << "\n"
                                        << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(c.Error)) << run.Err.toStdString();
    QFile::remove(Out("read.pdf"));
  }
}

TEST_F(RunEntryTest, AtATerminalThePasswordIsAskedForAndNotShown) {
  TTerminal terminal;
  ASSERT_TRUE(terminal.IsOpen());
  QProcess program;
  program.setProcessEnvironment(ProgramEnvironment());
  program.setStandardInputFile(terminal.SlaveName());
  program.setReadChannel(QProcess::StandardError);
  program.start(TH_PROGRAM_PATH, {"run", "HCAsofNowClick", "--user", "DEMO", "--facility", "MAIN",
                                  "--db", Database, "--out", Out("terminal.pdf")});
  QByteArray err;
  while (!err.contains("Password: ")) {
    ASSERT_TRUE(program.waitForReadyRead(60000)) << err.toStdString();
    err += program.readAllStandardError();
  }
  ASSERT_TRUE(terminal.Type("tally2024\n"));
  ASSERT_TRUE(program.waitForFinished(120000));
  err += program.readAllStandardError();
  EXPECT_EQ(program.exitCode(), 0) << err.toStdString();
  EXPECT_FALSE(terminal.Shown().contains("tally2024")) << terminal.Shown().toStdString();
  EXPECT_TRUE(terminal.Echoes());
}

TEST_F(RunEntryTest, ACommandLineUserWhoDoesNotExistIsDeniedAndNeverLogged) {
  const TRun run = Run(
      {"HCAsofNowClick", "--as", "NOBODY", "FA", "--facility", "MAIN", "--out", Out("nobody.pdf")});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_TRUE(run.Err.contains("Access is denied. User is not authorized to run VedaVavi."))
      << run.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Out("nobody.pdf")));
  auto db = TSqliteConnection::Open(Database);
  EXPECT_EQ(db->ExecuteNative("SELECT COUNT(*) FROM LoginHistory WHERE UserName = 'NOBODY'")
                .Rows[0][0]
                .toInt(),
            0);
  EXPECT_EQ(db->ExecuteNative("SELECT COUNT(*) FROM JailTransLog WHERE USER_ID = 'NOBODY'")
                .Rows[0][0]
                .toInt(),
            0);
}

TEST_F(RunEntryTest, ADatabaseAnotherProgramIsWritingFailsOnceWithinTheBound) {
  auto writer = TSqliteConnection::Open(Database);
  writer->ExecuteNative("BEGIN EXCLUSIVE");
  QElapsedTimer clock;
  clock.start();
  const TRun run =
      Run({"HCAsofNowClick", "--as", "DEMO", "FA", "--facility", "MAIN", "--out", Out("busy.pdf")},
          {{"TALLYHOUSE_BUSY_WAIT_MS", "200"}});
  const qint64 waited = clock.elapsed();
  writer->ExecuteNative("ROLLBACK");
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Err,
            "tallyhouse run: The database is busy: another program is writing to it. Try again.\n");
  // Each of the run's connections on its own would wait ten seconds.
  EXPECT_LT(waited, 10000);
  EXPECT_FALSE(QFile::exists(Out("busy.pdf")));
}

TEST_F(RunEntryTest, AnUnknownFacilityIsBadInput) {
  const TRun run =
      Run({"HCAsofNowClick", "--as", "DEMO", "FA", "--facility", "EAST", "--out", Out("x.pdf")});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_TRUE(run.Err.contains("EAST")) << run.Err.toStdString();
}

}  // namespace
