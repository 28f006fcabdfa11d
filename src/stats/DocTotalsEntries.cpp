/*
 * Registers the inspection population report's two entries, one as of now and one over a date
 * range, under one family. Each run asks its dialogs and a confirmation. It then reads source
 * rows, either from stored snapshots or from today's population rebuilt on the spot, and counts
 * them into the table. The table becomes an in-memory dataset that is printed through the layout.
 * One named query is reused for every statement of a run, so each statement is opened or executed
 * before the next replaces it.
 */
#include "stats/DocTotalsEntries.h"

#include "core/UserPrompts.h"
#include "data/KsMSAccess.h"
#include "reports/engine/MemoryDataSource.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "session/RunContext.h"
#include "stats/DocTotalsLayouts.h"
#include "stats/DocTotalsStatements.h"

namespace {

const QString kMayTakeTime = QStringLiteral(
    "Please be aware that this report may take some time \r\nbased on the amount of statistical "
    "data available. Do you want to \r\ncontinue?");
const QString kNoSnapshots = QStringLiteral(
    "The system has not collected any historical DOC data. The report \r\nwill include "
    "information for today's population only.\r\n\r\nPossible reasons:\r\n\r\n1) The "
    "ZaroZazovarIRO is not running.\r\n\r\n2) Less than one day has passed since the "
    "ZaroZazovarIRO was started. \r\n\r\nDo you want to continue?");
const QString kNoInmates =
    QStringLiteral("There are no inmates available within the specified date range.");

// A statement on a query of the run's own, opened; the caller reads it.
struct TOwnQuery {
  // Every statement a run issues goes through this one query on the jail connection; the caller
  // sets each statement and then reads back from this same object.
  explicit TOwnQuery(TKsSQLDatabase* jail) : Query(QStringLiteral("qryDOC")) {
    Query.SetConnection(jail);
  }
  TKsMSQuery Query;
};

// Copies each row from the first to the end of the dataset. NULL sex and race are recorded apart
// from their text, so the table can count them under U.
std::vector<TDocSourceRow> ReadRows(TKsCustomDataSet& rows) {
  std::vector<TDocSourceRow> read;
  const auto text = [&](const char* name) -> const TField& {
    return rows.FieldByName(QString::fromLatin1(name));
  };
  for (rows.First(); !rows.Eof(); rows.Next()) {
    TDocSourceRow row;
    row.Status = text("STATUS").AsString();
    row.StatusDesc = text("STATUSDESC").AsString();
    row.SexNull = text("SEX").IsNull();
    row.Sex = text("SEX").AsString();
    row.RaceNull = text("RACE").IsNull();
    row.Race = text("RACE").AsString();
    row.Adult = text("ADULT").AsBoolean();
    row.Juvenile = text("JUVENILE").AsBoolean();
    read.push_back(row);
  }
  return read;
}

// The trimmed race codes become the table's race columns in the order the rows come back, since
// the statement sets no order.
QStringList ConfiguredRaces(TKsSQLDatabase* jail) {
  TOwnQuery races(jail);
  TRunQuery run(races.Query);
  run.Set(DocTotalsStatements::Races());
  run.Open();
  QStringList codes;
  for (races.Query.First(); !races.Query.Eof(); races.Query.Next())
    codes << races.Query.FieldByName(QStringLiteral("RACE")).AsString().trimmed();
  return codes;
}

// The rows the table counts: the snapshots when there are any, else today's
// population rebuilt (after the warning is answered Yes). False when the
// user stopped.
bool ReadSource(const TRunContext& context, const TEntryRow& row, bool asOfNow,
                const TEntrySelection& selection, std::vector<TDocSourceRow>& rows) {
  TOwnQuery query(context.Jail);
  {
    TRunQuery count(query.Query);
    count.Set(DocTotalsStatements::SnapshotCount());
    count.Open();
    // The count covers the whole snapshot table, not the selected range. When snapshots exist but
    // none fall in the range, this still returns true with no rows, and the caller then shows the
    // no-inmates message.
    if (query.Query.FieldByName(QStringLiteral("COUNTER")).AsInteger() != 0) {
      TRunQuery snapshots(query.Query);
      snapshots.Set(asOfNow
                        ? DocTotalsStatements::SnapshotRowsUpTo(QDate::currentDate())
                        : DocTotalsStatements::SnapshotRows(selection.DateFrom, selection.DateTo));
      snapshots.Open();
      rows = ReadRows(query.Query);
      return true;
    }
  }
  // Any answer other than Yes stops the run before the work tables are touched.
  if (context.Prompts->AskYesNo(kNoSnapshots, {}, TPromptButton::pbYes) != TPromptButton::pbYes)
    return false;
  (void)row;
  // The rebuild statements run in their list order, each executed before the next is set on the
  // shared query.
  for (const TStatement& statement :
       DocTotalsStatements::RebuildToday(!asOfNow, context.Facility.Code)) {
    TRunQuery step(query.Query);
    step.Set(statement);
    query.Query.ExecSQL();
  }
  TRunQuery today(query.Query);
  today.Set(DocTotalsStatements::TodayRows());
  today.Open();
  rows = ReadRows(query.Query);
  return true;
}

TEntryRun DocRun(bool asOfNow) {
  return [asOfNow](const TRunContext& context, const TEntryRow& row) {
    TEntrySelection selection = NewSelection(context);
    if (!AskEntryDialogs(context, row.Dialogs, selection)) return;
    if (!context.Prompts->ConfirmYes(kMayTakeTime)) return;
    // The as-of-now row runs under its own fixed name rather than its handler.
    const QString name = asOfNow ? QStringLiteral("DOCAsofNow") : row.Handler;
    RunReportEntry(name, row.ErrorStyle, [&] {
      std::vector<TDocSourceRow> source;
      if (!ReadSource(context, row, asOfNow, selection, source)) return;
      if (source.empty()) {
        UserPrompts().ShowInformation(kNoInmates);
        return;
      }
      const QStringList races = ConfiguredRaces(context.Jail);
      TDocTotalsInputs inputs;
      inputs.Title = row.Title;
      inputs.UserName = context.UserName;
      // Only as of now prints the facility description, and only the range sets From and To; the
      // layout prints a range only when From is valid.
      if (asOfNow)
        inputs.FacilityDescription = context.Facility.Description;
      else {
        inputs.From = selection.DateFrom;
        inputs.To = selection.DateTo;
      }
      inputs.Races = races;
      inputs.Agency = context.Agency;
      // The dataset's field count follows the race count, so three races give nine fields. The
      // fields and the value lists are built from the same races, which keeps them aligned.
      TMemoryDataSource lines(DocTableFields(int(races.size())));
      for (QVariantList& values : DocTableValues(BuildDocTable(source, races)))
        lines.AddRow(std::move(values));
      TReportPipeline pipeline(QStringLiteral("DOCTOTALS"), &lines);
      PrintEntryReport(context, row,
                       [&](TReport& report) { BuildDocTotals(report, &pipeline, inputs); });
    });
  };
}

}  // namespace

std::vector<TEntryRow> DocTotalsRows() {
  TEntryRow now;
  now.Handler = QStringLiteral("DOCAsofNowClick");
  now.Questions = {{kMayTakeTime}, {kNoSnapshots}};
  now.Title = QStringLiteral("DOC Report As of Now");
  now.Log = {QStringLiteral("JBCASE"), QStringLiteral("Misc Reports, DOC, AsOfNow Report")};
  // Only this row names a log entry and an error style; the range row keeps the defaults.
  now.ErrorStyle = TRunErrorStyle::rsErrorOnMainForm;
  now.Run = DocRun(true);

  TEntryRow range;
  range.Handler = QStringLiteral("actDOC");
  range.Dialogs = {{TEntryDialogKind::dkDateRange, QStringLiteral("Select a Date Range")}};
  range.Questions = {{kMayTakeTime}, {kNoSnapshots}};
  range.Title = QStringLiteral("DOC Report");
  range.Run = DocRun(false);
  return {now, range};
}

void RegisterDocTotals(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::StatsTotals), DocTotalsRows());
}
