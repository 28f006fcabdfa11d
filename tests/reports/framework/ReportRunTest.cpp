#include "fixtures/FullDisk.h"
#include "fixtures/PdfTools.h"
#include "fixtures/ReportRunFixture.h"
#include "reports/engine/DeviceRegistry.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/framework/run/RunContextHolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace {

// A one-column roster over the session's scratch query, run the way every
// report-form entry runs.
class ReportRunTest : public ReportRunFixture {
 protected:
  void SetUp() override {
    ReportRunFixture::SetUp();
    Exec(
        "INSERT INTO JAILBOOK (BOOKNO, LNAME, FNAME, FACICODE, FACILITY) VALUES "
        "('B1', 'ADAMS', 'ANN', 'MAIN  ', 'Main Jail'), ('B2', 'BAKER', 'BOB', 'MAIN  ', "
        "'Main Jail'), ('B3', 'O''HARA', 'CY', 'ANNEX ', 'Annex')");
  }

  // Runs the roster of the facility given (bound, never pasted) with the
  // session's run context.
  void RunRoster(const QString& facility, TRunErrorStyle style = TRunErrorStyle::rsWarning,
                 bool fail = false) {
    const TRunContextHolder holder(*dtmJailAdminReports);
    const TRunContext& context = holder.Context();
    TKsCustomDataSet& query = context.Session->qryGeneric;
    RunReportEntry(QStringLiteral("Roster"), style, [&] {
      TRunQuery q(query);
      q.Add("SELECT BOOKNO, LNAME, FACILITY FROM JAILBOOK (READUNCOMMITTED)")
          .Add("WHERE FACICODE = :FACICODE ORDER BY LNAME")
          .BindString("FACICODE", facility);
      q.Open();
      if (fail) throw EReportRunError(QStringLiteral("Disk full"));
      TDataSetSource source(query);
      TReportPipeline rows(QStringLiteral("ppGeneric"), &source);
      TReport layout;
      TLayoutBuilder b(layout);
      b.Letter().Pipeline(&rows);
      TAgencyBlock agency;
      TBandBuilder title = b.TitleBand(10);
      AddAgencyHeader(title, agency.HeaderSettings(QStringLiteral("Roster"), &rows));
      b.Detail(5).DBText("LNAME").At(0, 0, 40, 4);
      TBandBuilder footer = b.PageFooter(8);
      AddStandardPageFooter(footer, context.UserName);
      PrintWhenRows(
          query,
          [&] {
            WriteReportLog(context, {"JAILBOOK", "Inmate Reports, Roster"});
          },
          [&] { PrintReport(context, layout); },
          QStringLiteral("There are no records that match the selected dates and times."));
    });
  }
};

TEST_F(ReportRunTest, RowsAreLoggedThenPrintedAndTheQueryIsLeftClosed) {
  RunRoster(QStringLiteral("MAIN"));

  ASSERT_EQ(Output.Documents.size(), 1u);
  const QStringList texts = Output.AllTexts();
  EXPECT_TRUE(texts.contains("ADAMS"));
  EXPECT_TRUE(texts.contains("BAKER"));
  EXPECT_FALSE(texts.contains("O'HARA"));
  EXPECT_TRUE(texts.contains("CLAY COUNTY SHERIFF"));
  EXPECT_TRUE(texts.contains("Main Jail"));
  EXPECT_EQ(Output.CountCommands<TImageCommand>(), 2) << "the logo at both edges";
  EXPECT_EQ(LogRows(), QStringList{"17|JAILBOOK|DEMO|Jail Reports Module|Inmate Reports, Roster"});
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_FALSE(dtmJailAdminReports->qryGeneric.Active());
  EXPECT_FALSE(dtmJailAdminReports->qryGeneric.Prepared());
  EXPECT_EQ(Selects().size(), 1) << Selects().join("\n---\n").toStdString();
  EXPECT_TRUE(Selects().first().contains("FACICODE = :FACICODE"));
}

TEST_F(ReportRunTest, NoRowsShowsTheMessageAndLogsNothing) {
  RunRoster(QStringLiteral("EAST"));
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
  EXPECT_EQ(Messages(),
            QStringList{"There are no records that match the selected dates and times."});
}

TEST_F(ReportRunTest, AFacilityWithQuotesAndCommentMarksIsData) {
  RunRoster(QStringLiteral("X' OR 1=1; --"));
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_EQ(Messages().size(), 1);
  EXPECT_EQ(Db->Scalar("SELECT COUNT(*) FROM JAILBOOK").toInt(), 3);
}

TEST_F(ReportRunTest, FailuresAreShownInTheEntrysStyleAndTheQueryIsClosed) {
  struct Case {
    TRunErrorStyle Style;
    QString Message;
  } cases[] = {
      {TRunErrorStyle::rsWarning, "Disk full"},
      {TRunErrorStyle::rsErrorOnMainForm, "Disk full on TfrmJBReportsMain.Roster"},
      {TRunErrorStyle::rsLoggedWarning, "Disk full / procedure: TfrmJBReportsMain.Roster"},
  };
  for (const Case& c : cases) {
    Prompts.ClearPrompts();
    RunRoster(QStringLiteral("MAIN"), c.Style, true);
    EXPECT_EQ(Messages(), QStringList{c.Message});
    EXPECT_FALSE(dtmJailAdminReports->qryGeneric.Active());
  }
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
  EXPECT_EQ(Prompts.HourglassDepth(), 0);
}

struct TFileRun {
  const char* Name;
  QString File;
  bool FullDisk;
  bool Written;
  QString Message;  // shown by the run, or thrown by Finish; %1 is the file's path
};

// Through a file output the run is logged only once its file is in place:
// a file that cannot be written, or would be empty, leaves no row and no
// file.
TEST_F(ReportRunTest, AFileOutputLogsTheRunOnlyOnceItsFileIsInPlace) {
  TStandardDeviceRegistration devices;
  const TFileRun cases[] = {
      {"pdf", "roster.pdf", false, true, ""},
      {"data export", "roster.csv", false, true, ""},
      {"full disk", "full.xlsx", true, false,
       "The file \"%1\" could not be written: No space left on device"},
      {"nothing marked for saving", "roster.txt", false, false,
       "Nothing was written to \"%1\": the report marks no text for saving. The report can be "
       "written as .pdf, .csv, .png or .xlsx."},
  };
  for (const TFileRun& c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(c.File);
    const qsizetype logged = LogRows().size();
    Prompts.ClearPrompts();
    TFileReportOutput file(path);
    {
      TReportOutputScope scope(file);
      RunRoster(QStringLiteral("MAIN"));
    }
    EXPECT_EQ(LogRows().size(), logged) << c.Name << ": nothing is logged before the file is in";
    QString message;
    {
      std::optional<TFullDiskAt> full;
      if (c.FullDisk) full.emplace(1);
      try {
        file.Finish();
      } catch (const EReportDeviceError& e) {
        message = QString::fromUtf8(e.what());
      }
    }
    if (message.isEmpty()) message = Messages().join("\n");
    EXPECT_EQ(message, c.Message.isEmpty() ? QString() : c.Message.arg(path)) << c.Name;
    EXPECT_EQ(LogRows().size(), logged + (c.Written ? 1 : 0)) << c.Name;
    EXPECT_EQ(file.Written(), c.Written ? QStringList{path} : QStringList()) << c.Name;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              c.Written ? QStringList{c.File} : QStringList())
        << c.Name;
    if (c.Written && path.endsWith(".pdf")) {
      EXPECT_TRUE(PdfTools::Text(path).contains("BAKER"));
    }
  }
}

TEST_F(ReportRunTest, TheFileOutputsCsvHoldsTheRecordsAsPrinted) {
  TStandardDeviceRegistration devices;
  QTemporaryDir dir;
  TFileReportOutput file(dir.filePath("roster.csv"));
  {
    TReportOutputScope scope(file);
    RunRoster(QStringLiteral("MAIN"));
  }
  file.Finish();
  QFile csv(dir.filePath("roster.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_EQ(csv.readAll(), QByteArray("\xEF\xBB\xBFLNAME\r\nADAMS\r\nBAKER\r\n"));
}

struct TTarget {
  const char* Name;
  QString File;     // in the test's folder
  QString Message;  // %1: the file's path, %2: the test's folder
};

TEST_F(ReportRunTest, AFileThatCannotBeWrittenIsRefusedBeforeTheRun) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
  QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
  {
    QFile existing(dir.filePath("kept.pdf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  }
  QFile::setPermissions(dir.filePath("kept.pdf"), QFile::ReadOwner);
  const QString longName = QString(300, QLatin1Char('x')) + ".pdf";
  const TTarget cases[] = {
      {"missing folder", "missing/roster.pdf",
       "The folder \"%2/missing\" of the output file \"%1\" does not exist."},
      {"read-only folder", "locked/roster.pdf",
       "The output file \"%1\" cannot be written: the folder \"%2/locked\" is read-only."},
      {"folder as target", "folder.pdf", "The output file \"%1\" is a folder."},
      {"name too long", longName,
       "The output file name is too long (304 bytes, at most 255): \"%1\"."},
      {"read-only file", "kept.pdf", "The output file \"%1\" is read-only."},
      {"writable", "roster.pdf", ""},
  };
  for (const TTarget& c : cases) {
    const QString path = dir.filePath(c.File);
    QString message;
    try {
      TFileReportOutput(path).CheckTarget();
    } catch (const EReportDeviceError& e) {
      message = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(message, c.Message.isEmpty() ? QString() : c.Message.arg(path, dir.path())) << c.Name;
  }
  QFile::setPermissions(dir.filePath("locked"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  QString message;
  EXPECT_FALSE(TFileReportOutput::IsSupported("roster.doc", &message));
  EXPECT_EQ(message, "The output file \"roster.doc\" must end in .pdf, .txt, .csv, .png, .xlsx.");
}

}  // namespace
