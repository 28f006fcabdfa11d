#include "ProgramRunner.h"
#include "data/driver/ConnectionString.h"
#include "data/driver/DbConnection.h"
#include "fixtures/PdfTools.h"
#include "fixtures/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The records of a CSV file: fields split at commas outside quotes, quotes
// doubled inside quoted fields, records ended by CRLF.
std::vector<QStringList> ReadCsv(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  if (!bytes.startsWith("\xEF\xBB\xBF")) return {};
  const QString text = QString::fromUtf8(bytes.mid(3));
  std::vector<QStringList> records(1);
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      records.back() << field;
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      records.back() << field;
      field.clear();
      records.emplace_back();
      ++i;
    } else {
      field += c;
    }
  }
  records.pop_back();  // after the last CRLF
  return records;
}

// Runs of real entries on a small demo jail (created once for the suite).
class RunOutputTest : public testing::Test {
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
  void SetUp() override {
    if (QStandardPaths::findExecutable("unzip").isEmpty()) GTEST_SKIP() << "unzip is missing";
  }

  static QString Out(const QString& name) { return Folder->filePath("out/" + name); }
  static QStringList Args(const QStringList& entry, const QString& out) {
    return QStringList{"run"} + entry +
           QStringList{"--as", "DEMO", "FA", "--facility", "MAIN", "--db", Database, "--out", out};
  }
  static TRun Run(const QStringList& entry, const QString& out) {
    return RunProgram(Args(entry, out));
  }
  // The "report printed" rows; the login writes rows of its own whatever
  // the output.
  static int LogRows() {
    TConnectionString connection;
    connection.Set("Provider", "SQLite");
    connection.Set("Data Source", Database);
    std::vector<TDbParam> none;
    return OpenDbConnection(connection.ToString())
        ->Execute("SELECT COUNT(*) FROM JAILTRANSLOG WHERE EVENT = 17", none)
        .Rows.at(0)
        .at(0)
        .toInt();
  }
  static QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
  }

  static inline QTemporaryDir* Folder = nullptr;
  static inline QString Database;
};

const QStringList kFullRange = {"--from", "01/01/2015 12:00 AM", "--to", "12/31/2030 11:59 PM"};
const QStringList kCheckedOut = {"--answer", "Include checked out inmates?=Yes"};
const QStringList kShowInmates = {"--answer",
                                  "Do you want to show the inmates on this report?=Yes"};

struct TExport {
  QStringList Entry;
  QString PerRecord;  // what the PDF prints once per record; empty: not counted
  QString DateColumn;
  QString MoneyColumn;
  bool Logged = true;  // writes a "report printed" row
};

// Each built family's entries as data: the rows and captions of what was
// printed, the same in CSV and in the spreadsheet, dates and money typed.
TEST_F(RunOutputTest, ExportsHoldTheRecordsOfThePrintedReport) {
  const TExport cases[] = {
      {QStringList{"ShortReport1Click"} + kCheckedOut, "JBN[A-Z]+\\d+", "DOB", ""},
      {QStringList{"LongReport1Click", "--answer", "Which Cases you want to print ?=1"} +
           kCheckedOut,
       "", "DOB", "Bond Amount"},
      {QStringList{"SpecifyDateTimeRange1Click"} + kFullRange + kCheckedOut, "Booking No:", "DOB",
       ""},
      {{"mniRosterForSpecificDateClick"}, "JBN[A-Z]+\\d+", "Booking Date", "", false},
      {{"HCAsofNowClick"}, "Book No:", "", ""},
      {{"ActAsOfInmateCountClick", "--date", "12/31/2030 11:59 PM"}, "JBN[A-Z]+\\d+", "", ""},
      // Its date is a text the layout makes for the group, not a field.
      {QStringList{"Active4Click"} + kFullRange, "", "", ""},
      {QStringList{"btnSpecAllClick"} + kFullRange + kShowInmates, "Entry:", "Date", ""},
      {QStringList{"SpecifyDateByBookNoClick"} + kFullRange, "Entry:", "Date", ""},
  };
  QDir().mkpath(Out(""));
  for (const TExport& c : cases) {
    const QString name = c.Entry.first();
    const int logged = LogRows();
    for (const QString ext : {"pdf", "csv", "xlsx"}) {
      const TRun run = Run(c.Entry, Out(name + "." + ext));
      ASSERT_EQ(run.ExitCode, 0) << name.toStdString() << "." << ext.toStdString() << "\n"
                                 << run.Err.toStdString();
    }
    EXPECT_EQ(LogRows(), logged + (c.Logged ? 3 : 0))
        << name.toStdString() << ": one row per file written";

    const std::vector<QStringList> csv = ReadCsv(Out(name + ".csv"));
    const std::vector<XlsxReader::TRow> sheet = XlsxReader::Rows(Out(name + ".xlsx"));
    ASSERT_GT(csv.size(), 1u) << name.toStdString();
    ASSERT_EQ(sheet.size(), csv.size()) << name.toStdString();
    const QStringList captions = csv.front();
    EXPECT_EQ(XlsxReader::Texts(sheet.front()), captions) << name.toStdString();
    for (const QStringList& record : csv)
      EXPECT_EQ(record.size(), captions.size()) << name.toStdString();

    if (!c.PerRecord.isEmpty()) {
      const QString pdf = PdfTools::Text(Out(name + ".pdf"));
      EXPECT_EQ(qsizetype(csv.size() - 1), pdf.count(QRegularExpression(c.PerRecord)))
          << name.toStdString() << ": one row per printed record";
    }
    // Every record's texts are printed in the PDF; the days served count
    // the clock, which moves on between the runs.
    const QString pdf = PdfTools::Text(Out(name + ".pdf")).simplified();
    for (qsizetype i = 0; i < csv[1].size(); ++i) {
      const QString& value = csv[1][i];
      if (captions.value(i) == "Days Served") continue;
      if (!value.isEmpty() && !value.contains('\n') && value != "True" && value != "False") {
        EXPECT_TRUE(pdf.contains(value.simplified()))
            << name.toStdString() << ": " << value.toStdString();
      }
    }

    for (const auto& [column, format] :
         {std::pair{c.DateColumn, QString("yy")}, std::pair{c.MoneyColumn, QString("$")}}) {
      if (column.isEmpty()) continue;
      const qsizetype at = captions.indexOf(column);
      ASSERT_GE(at, 0) << name.toStdString() << ": " << column.toStdString();
      int typed = 0;
      for (size_t r = 1; r < sheet.size(); ++r) {
        if (size_t(at) >= sheet[r].size() || sheet[r][size_t(at)].Text.isEmpty()) continue;
        const XlsxReader::TCell& cell = sheet[r][size_t(at)];
        EXPECT_EQ(cell.Type, "n") << name.toStdString() << " " << column.toStdString();
        EXPECT_TRUE(cell.Format.contains(format)) << cell.Format.toStdString();
        ++typed;
      }
      EXPECT_GT(typed, 0) << name.toStdString() << " " << column.toStdString();
    }
  }
}

// A report that marks nothing to save has no text file: refused with the
// formats that do hold it, no file, nothing logged.
TEST_F(RunOutputTest, ATextFileOfAReportThatSavesNothingIsRefused) {
  const QStringList entries[] = {
      QStringList{"ShortReport1Click"} + kCheckedOut,
      {"HCAsofNowClick"},
      QStringList{"Active4Click"} + kFullRange,
      QStringList{"btnSpecAllClick"} + kFullRange + kShowInmates,
  };
  QDir().mkpath(Out(""));
  for (const QStringList& entry : entries) {
    const int logged = LogRows();
    const QString file = Out(entry.first() + ".txt");
    const TRun run = Run(entry, file);
    EXPECT_EQ(run.ExitCode, 2) << entry.first().toStdString() << "\n" << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(
        QStringLiteral("Nothing was written to \"%1\": the report marks no text for saving. The "
                       "report can be written as .pdf, .csv, .png or .xlsx.")
            .arg(file)))
        << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(LogRows(), logged);
  }
}

struct TFailure {
  const char* Name;
  QString File;     // in the case's folder
  QString Message;  // %1: the file's path
};

// The file cannot be written: exit status 2, a message naming the file, no
// file (nor anything half-written beside it) and nothing logged. A disk
// that fills up while the file is written is the staged files' own test: a
// real one would fill the database's disk too.
TEST_F(RunOutputTest, AnOutputThatCannotBeWrittenLeavesNoFileAndNoLogRow) {
  const QString folder = Folder->filePath("failures");
  QDir().mkpath(folder + "/locked");
  QDir().mkpath(folder + "/taken.pdf");
  QFile::setPermissions(folder + "/locked", QFile::ReadOwner | QFile::ExeOwner);
  const TFailure cases[] = {
      {"missing folder", "missing/hc.pdf",
       "The folder \"" + folder + "/missing\" of the output file"},
      {"read-only folder", "locked/hc.pdf", "the folder \"" + folder + "/locked\" is read-only"},
      {"folder as target", "taken.pdf", "The output file \"%1\" is a folder."},
      {"name too long", QString(300, 'x') + ".pdf",
       "The output file name is too long (304 bytes, at most 255): \"%1\"."},
  };
  for (const TFailure& c : cases) {
    const QString file = folder + "/" + c.File;
    const QStringList before = FilesIn(folder);
    const int logged = LogRows();
    const TRun run = Run({"HCAsofNowClick"}, file);
    EXPECT_EQ(run.ExitCode, 2) << c.Name << "\n" << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(c.Message.contains("%1") ? c.Message.arg(file) : c.Message))
        << c.Name << "\n"
        << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty()) << c.Name;
    EXPECT_EQ(FilesIn(folder), before) << c.Name;
    EXPECT_EQ(LogRows(), logged) << c.Name;
  }
  QFile::setPermissions(folder + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
