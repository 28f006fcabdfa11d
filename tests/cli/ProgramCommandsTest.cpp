#include "ProgramRunner.h"
#include "data/driver/ConnectionString.h"
#include "data/driver/DbConnection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

std::unique_ptr<IDbConnection> Open(const QString& file) {
  TConnectionString connection;
  connection.Set("Provider", "SQLite");
  connection.Set("Data Source", file);
  return OpenDbConnection(connection.ToString());
}

TEST(ProgramCommandsTest, VersionPrintsTheVersionBlockWithoutADisplay) {
  const TRun run = RunProgram({"--version"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Out.contains("File description: Ruzi Zavod Odezide\n")) << run.Out.toStdString();
  EXPECT_TRUE(run.Out.contains("File version: " TH_VERSION_STRING "\n"));
  EXPECT_TRUE(run.Out.contains("Product name: Wardhaven\n"));
  EXPECT_EQ(run.Err, "");
}

TEST(ProgramCommandsTest, ListPrintsTheCatalogueWithoutADisplay) {
  const TRun run = RunProgram({"list"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.startsWith("MENU PATH")) << run.Out.toStdString();
  EXPECT_TRUE(run.Out.contains("\n219 entries: 209 shown, 10 hidden; ")) << run.Out.toStdString();
  EXPECT_EQ(run.Err, "");
}

TEST(ProgramCommandsTest, EveryCommandPrintsItsUsageOnRequest) {
  const struct {
    QStringList Args;
    QString Usage;  // a line the usage holds
  } cases[] = {
      {{"--help"}, "  tallyhouse run HANDLER"},
      {{"-h"}, "  tallyhouse demo-db FILE"},
      {{"--version", "--help"}, "  tallyhouse --version"},
      {{"run", "--help"}, "    --answer QUESTION=ANSWER"},
      {{"run", "HCAsofNowClick", "--colour", "red", "-h"}, "  tallyhouse run HANDLER"},
      {{"sql", "--help"}, "  tallyhouse sql [--db FILE]"},
      {{"demo-db", "--help"}, "--scale from 0 (a small jail) to 20"},
      {{"list", "-h"}, "  tallyhouse list"},
  };
  for (const auto& c : cases) {
    const TRun run = RunProgram(c.Args);
    EXPECT_EQ(run.ExitCode, 0) << c.Args.join(' ').toStdString() << "\n" << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith("Usage:\n")) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains(c.Usage)) << c.Args.join(' ').toStdString();
    EXPECT_EQ(run.Err, "");
  }
  // A command's own usage leaves the others out.
  const TRun sql = RunProgram({"sql", "--help"});
  EXPECT_FALSE(sql.Out.contains("tallyhouse run")) << sql.Out.toStdString();
  // After "--" it is an argument like any other.
  EXPECT_EQ(RunProgram({"list", "--", "--help"}).ExitCode, 2);
}

TEST(ProgramCommandsTest, AnUnknownCommandLikeOptionIsRefused) {
  const TRun run = RunProgram({"sql", "--bogus", "SELECT 1"});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_TRUE(run.Err.contains("unknown option --bogus")) << run.Err.toStdString();
}

TEST(ProgramCommandsTest, TheWindowWithoutADisplaySaysWhyInsteadOfAborting) {
  const TRun run = RunProgram({});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_TRUE(run.Err.contains("No display found")) << run.Err.toStdString();
}

// The program installed in a folder of its own, beside a configuration
// folder of the test's making.
class InstalledProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    const QDir root(Folder.path());
    ASSERT_TRUE(root.mkpath("Keystane.App") && root.mkpath("Keystane.Cfg"));
    Program = root.filePath("Keystane.App/tallyhouse");
    // A second name for the built program costs nothing; a copy where the
    // file systems differ.
    if (link(TH_PROGRAM_PATH, QFile::encodeName(Program).constData()) != 0)
      ASSERT_TRUE(QFile::copy(TH_PROGRAM_PATH, Program));
  }

  void WriteConfiguration(const QByteArray& text) {
    QFile ini(ConfigFolder() + "/Keystane.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(text);
  }
  QString ConfigFolder() const { return QDir(Folder.path()).canonicalPath() + "/Keystane.Cfg"; }

  QTemporaryDir Folder;
  QString Program;
};

TEST_F(InstalledProgramTest, AConfigurationThatCannotReachItsDatabaseIsReportedOnce) {
  WriteConfiguration("[DataProvider]\r\nConnStr=Provider=SQLite;Data Source=missing.db\r\n");
  const TRun run = RunProgramAt(
      Program, {"run", "HCAsofNowClick", "--as", "DEMO", "FA", "--out", Folder.filePath("x.pdf")});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Err,
            "tallyhouse run: Database file \"" + ConfigFolder() + "/missing.db\" not found.\n");
  EXPECT_FALSE(QFile::exists(Folder.filePath("x.pdf")));
}

class DemoDatabaseCommandTest : public testing::Test {
 protected:
  QTemporaryDir Folder;
  QString File = Folder.filePath("demo.db");
};

TEST_F(DemoDatabaseCommandTest, CreatesTheConfigurationRowsForEveryLogicalDatabase) {
  const TRun run = RunProgram({"demo-db", File, "--seed", "3", "--scale", "0"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();

  std::vector<TDbParam> none;
  const TDbResult rows =
      Open(File)->Execute("SELECT ProgramID, UseInitial FROM ConnectLib ORDER BY ProgramID", none);
  QStringList programs;
  for (const auto& row : rows.Rows) {
    programs << row[0].toString();
    EXPECT_EQ(row[1].toInt(), 1) << row[0].toString().toStdString();
  }
  EXPECT_EQ(programs, QStringList({"ARREST", "CFG", "EmpMast", "JAIL", "MNI", "UserAccess"}));
  // Nothing but the database is left in the folder.
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"demo.db"});
}

TEST_F(DemoDatabaseCommandTest, AnExistingFileIsNeverReplaced) {
  {
    QFile existing(File);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
  }
  const TRun run = RunProgram({"demo-db", File, "--scale", "0"});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_TRUE(run.Err.contains("already exists")) << run.Err.toStdString();
  QFile existing(File);
  ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
  EXPECT_EQ(existing.readAll(), "keep me");
}

TEST_F(DemoDatabaseCommandTest, BadArgumentsCreateNothing) {
  const struct {
    QStringList Args;
    QString Error;
  } cases[] = {
      {{"demo-db"}, "usage: tallyhouse demo-db FILE"},
      {{"demo-db", File, "--scale", "big"}, "--scale needs a whole number"},
      {{"demo-db", File, "--scale", "21"}, "The scale must be from 0 to 20, not 21."},
      {{"demo-db", ""}, "The database file name is empty."},
      {{"demo-db", Folder.filePath("missing/demo.db")}, "does not exist"},
  };
  for (const auto& c : cases) {
    const TRun run = RunProgram(c.Args);
    EXPECT_EQ(run.ExitCode, 2) << c.Args.join(' ').toStdString();
    EXPECT_TRUE(run.Err.contains(c.Error)) << run.Err.toStdString();
  }
  EXPECT_TRUE(QDir(Folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

class SqlCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunProgram({"demo-db", File, "--scale", "0"}).ExitCode, 0);
    std::vector<TDbParam> none;
    auto db = Open(File);
    db->Execute("CREATE TABLE Sample (ID int, Booked datetime, Name varchar(40), Amount float)",
                none);
    std::vector<TDbParam> params = {
        {"ID", ftInteger, ptInput, 1},
        {"Booked", ftDateTime, ptInput, DbValue::MakeDateTime(2024, 3, 5, 14, 30, 0)},
        {"Name", ftString, ptInput, QString("O'Brien, \"Pat\"")},
        {"Amount", ftFloat, ptInput, 12.5},
    };
    const QString insert = "INSERT INTO Sample VALUES (:ID, :Booked, :Name, :Amount)";
    db->Execute(insert, params);
    params = {{"ID", ftInteger, ptInput, 2},
              {"Booked", ftDateTime, ptInput, QVariant()},
              {"Name", ftString, ptInput, QString("two\nlines")},
              {"Amount", ftFloat, ptInput, QVariant()}};
    db->Execute(insert, params);
  }

  QTemporaryDir Folder;
  QString File = Folder.filePath("demo.db");
};

TEST_F(SqlCommandTest, PrintsTheRowsAsCsvWithAHeader) {
  const TRun run = RunProgram({"sql", "--db", File, "SELECT * FROM Sample ORDER BY ID"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(run.Out,
            "ID,Booked,Name,Amount\n"
            "1,2024-03-05 14:30:00,\"O'Brien, \"\"Pat\"\"\",12.5\n"
            "2,,\"two\nlines\",\n");
  EXPECT_EQ(run.Err, "");
}

TEST_F(SqlCommandTest, ABadStatementFailsWithTheErrorOnStandardError) {
  const TRun run = RunProgram({"sql", "--db", File, "SELECT NoSuchColumn FROM Sample"});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_TRUE(run.Err.contains("NoSuchColumn")) << run.Err.toStdString();
}

TEST_F(SqlCommandTest, AnEmptyDatabaseNameIsAnErrorNotTheConfiguredDatabase) {
  const TRun run = RunProgram({"sql", "--db", "", "SELECT 1"});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_TRUE(run.Err.contains("--db needs a value")) << run.Err.toStdString();
}

TEST_F(SqlCommandTest, AMissingDatabaseIsNotCreated) {
  const QString missing = Folder.filePath("nothing.db");
  const TRun run = RunProgram({"sql", "--db", missing, "SELECT 1"});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_TRUE(run.Err.contains("not found")) << run.Err.toStdString();
  EXPECT_FALSE(QFile::exists(missing));
}

}  // namespace

namespace {

TEST(SqlTranslateTest, PrintsTheSqliteTextWithoutTouchingADatabase) {
  const TRun run = RunProgram(
      {"sql", "--translate", "SELECT TOP 2 Name FROM Jail..Sample (NOLOCK) WHERE ID = :ID"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.contains("-- ?1 = :ID\n")) << run.Out.toStdString();
  EXPECT_TRUE(run.Out.contains("LIMIT 2;\n")) << run.Out.toStdString();
  EXPECT_FALSE(run.Out.contains("NOLOCK", Qt::CaseInsensitive));
  EXPECT_FALSE(run.Out.contains("Jail.."));

  const TRun bad = RunProgram({"sql", "--translate", "SELEC 1"});
  EXPECT_EQ(bad.ExitCode, 2);
  EXPECT_EQ(bad.Out, "");
  EXPECT_TRUE(bad.Err.contains("SELEC")) << bad.Err.toStdString();
}

}  // namespace
